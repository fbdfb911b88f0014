/*
 * Bakes the player's clips in two halves, legs and arms, that can be played in any pairing. A
 * motion maps a phase from 0 to 1 to a stance; the stance is solved into a posture, and the poses
 * of one half's bones are sampled from it. The halves meet at the waist bone: the legs' clips undo
 * the turn of the hips there, and the arms' clips then turn the chest as a whole. Clips are made
 * on first request and kept: one set for the legs, one per `Hold` for the arms.
 */
#include "content/models/commando/commando_clips.h"

#include <map>

#include "content/models/commando/commando_model.h"
#include "content/models/people/human.h"
#include "content/models/people/soldier_stances.h"
#include "game/player/soldier/player_controller_main.h"

namespace content::commando {

using namespace engine;
using namespace human;
using game::PlayerControllerMain;

namespace {

using Motion = std::function<Stance(float phase)>;

constexpr Ease smooth = Ease::inOutSine;
constexpr float breathLength = 2.6f;  // Seconds.
// The speed is the controller's own, so that the stride fits the ground he covers. `cycle` is also
// the length of the run clips of both halves, which keeps arms and legs in step.
constexpr Gait jog{.speed = PlayerControllerMain::runningSpeed,
                   .cycle = 0.62f,
                   .contact = 0.33f,
                   .lift = 0.22f,
                   .toeOff = 50};

/// Bakes `bones`, and one more track whose pose `extraPose` gives.
ClipPtr bakeHalf(Clip clip, const Motion& motion, const std::vector<Bone>& bones, std::string extra,
                 Pose (*extraPose)(const Posture&)) {
    // The extra track comes first here and in the poses below; names and poses are matched by
    // position, so both lists must keep the same order.
    std::vector<std::string> names{std::move(extra)};
    for (Bone bone : bones) names.push_back(skeleton().bones[bone].name);
    // Read now, because `clip` is moved from before the sampling starts.
    const float length = clip.length;
    return bakeClip(std::move(clip), names, [&](float time) {
        // Motions know phases, not seconds: 0.075 s into a clip of 0.15 s is phase 0.5.
        const Posture posture = postureOf(motion(time / length));
        std::vector<Pose> poses{extraPose(posture)};
        for (Bone bone : bones) poses.push_back(posture.localPoses()[bone]);
        return poses;
    });
}

ClipPtr bakeLegs(Clip clip, const Motion& motion) {
    return bakeHalf(
        std::move(clip), motion,
        {hips, leftThigh, leftShin, leftFoot, rightThigh, rightShin, rightFoot}, waistBone,
        [](const Posture& posture) {
            // The waist is a child of the hips, so the inverse of their rotation cancels it: hips
            // turned by 40 degrees get a waist turned by -40. The waist also takes over the
            // chest's offset from the hips.
            return Pose{skeleton().offset(chest), inverted(posture.pose(hips).rotation)};
        });
}

ClipPtr bakeArms(Clip clip, const Motion& motion) {
    return bakeHalf(
        std::move(clip), motion,
        {head, leftArm, leftForearm, leftHand, rightArm, rightForearm, rightHand, weapon},
        skeleton().bones[chest].name, [](const Posture& posture) {
            // The chest hangs on the waist, which already stands in its place and faces ahead. It
            // therefore needs no offset, and takes its full rotation rather than one relative to
            // the hips.
            return Pose{{}, posture.pose(chest).rotation};
        });
}

Motion through(StanceKeys keys) {
    // The motion owns its keys, as callers pass temporary lists.
    return [keys = std::move(keys)](float phase) { return stanceAt(keys, phase); };
}

Motion breathing(const Stance& still) {
    return [still](float phase) {
        // Each phase starts from a fresh copy, so the offsets do not add up. The rise of the hips
        // shows in the legs' clip and the lean of the chest in the arms' clip.
        Stance stance = still;
        stance.hipsShift.y += 0.005f * wave(phase);
        stance.chestTurn.x -= wave(phase);
        return stance;
    };
}

Stance ready(Hold hold) {
    // The rifle drill is the base for all but the launcher, and the branches below adjust it.
    // `letGo` at 1 frees the left hand for knife and grenade; `makeArmClips` reads it again to
    // choose the blend of the attack.
    Stance stance = aiming(hold == Hold::launcher ? Drill::launcher : Drill::rifle);
    if (hold == Hold::pistol) {
        stance.chestTurn = {6, 6, 0};
        stance.headTurn = {4, 0, -4};
        stance.grip = {0.1f, 0.03f, 0.47f};
        stance.foregrip = {-0.03f, -0.03f, 0.01f};
    } else if (hold == Hold::knife || hold == Hold::grenade) {
        stance.chestTurn = {8, 18, 0};
        stance.headTurn = {2, 0, 0};
        stance.grip = {0.33f, -0.14f, 0.24f};
        stance.weaponTurn = {-25, 0, 0};
        stance.letGo = 1;
        stance.freeHand = {-0.16f, -0.22f, 0.36f};
    } else {
        stance.chestTurn.y = 30;
        stance.grip.x += 0.04f;
    }
    return stance;
}

// Kicks from the aim and returns to it, with the peak at a fifth of `length`. A pistol's strength
// of 1.6 over 0.22 s moves the grip back by 0.048 and tips the weapon by 4.8 degrees, 0.044 s in.
ClipPtr recoil(const Stance& aim, float strength, float length) {
    Stance kicked = aim;
    kicked.chestTurn += Vec3{-2.5f, 2.5f, 0} * strength;
    kicked.grip.z -= 0.03f * strength;
    kicked.weaponTurn.x -= 3 * strength;
    return bakeArms({"Recoil", length},
                    through({{0, aim}, {0.2f, kicked}, {1, aim, Ease::outQuad}}));
}

/// The right hand goes back and up, and whips forward `moment` seconds in.
ClipPtr overarm(const Stance& guard, float moment) {
    constexpr float recovery = 0.5f;
    const float length = moment + recovery;
    const float release = moment / length;

    // These stances start from `guard` and so keep its `letGo`, which lets `freeHand` place the
    // left hand throughout.
    Stance windUp = guard;
    windUp.chestTurn = {-10, 55, 6};
    windUp.grip = {0.36f, 0.2f, -0.34f};
    windUp.weaponTurn = {-100, 0, 0};
    windUp.freeHand = {-0.1f, 0.1f, 0.55f};
    Stance hurl = guard;
    hurl.chestTurn = {10, -10, 8};
    hurl.grip = {0.2f, 0.36f, 0.36f};
    hurl.freeHand = {-0.34f, -0.36f, 0};
    Stance followThrough = hurl;
    followThrough.chestTurn = {24, -30, 0};
    followThrough.grip = {-0.04f, -0.25f, 0.55f};
    followThrough.weaponTurn = {30, -20, 0};

    // With a `moment` of 0.25 the clip lasts 0.75 s and `release` is a third. The wind-up is then
    // complete at 0.19 s, the hurl at 0.25 s and the follow-through at 0.4 s, and the guard is
    // back at the end.
    return bakeArms({"Overarm", length},
                    through({{0, guard},
                             {0.75f * release, windUp, smooth},
                             {release, hurl, Ease::inQuad},
                             {lerp(release, 1, 0.3f), followThrough, Ease::outQuad},
                             {1, guard, smooth}}));
}

/// The weapon tips up, where it shows from behind, while the left hand goes to the pouches.
ClipPtr reload(const Stance& aim, Hold hold) {
    Stance atMagazine = aim;
    atMagazine.headTurn = {20, 14, 0};
    if (hold == Hold::launcher) {
        atMagazine.weaponTurn.x = 22;
    } else {
        atMagazine.grip = {0.24f, -0.14f, 0.24f};
        atMagazine.weaponTurn = {-48, 6, -25};
        atMagazine.foregrip = {-0.02f, -0.08f, 0.08f};
    }
    // Copied from `atMagazine`, so the weapon stays put while the chest turns and the left hand
    // travels.
    Stance atPouch = atMagazine;
    atPouch.chestTurn.y -= 12;
    atPouch.letGo = 1;
    atPouch.freeHand = {-0.2f, -0.46f, 0.06f};
    // Repeated stances are pauses: the hand rests at the pouch from 0.38 to 0.48, which is 0.18 s,
    // and at the magazine from 0.7 to 0.8.
    return bakeArms({"Reload", 1.8f}, through({{0, aim},
                                               {0.16f, atMagazine, smooth},
                                               {0.38f, atPouch, smooth},
                                               {0.48f, atPouch},
                                               {0.7f, atMagazine, smooth},
                                               {0.8f, atMagazine},
                                               {1, aim, smooth}}));
}

ClipPtr attack(const Stance& aim, Hold hold) {
    switch (hold) {
        case Hold::knife:
            return overarm(aim, 0.25f);
        case Hold::grenade:
            // The hurl falls on the controller's own delay, so that arm and grenade agree.
            return overarm(aim, PlayerControllerMain::throwDelay);
        case Hold::pistol:
            return recoil(aim, 1.6f, 0.22f);
        case Hold::rifle:
            return recoil(aim, 1, 0.15f);
        // Sniper rifle and launcher share the heaviest kick.
        default:
            return recoil(aim, 3.2f, 0.5f);
    }
}

ArmClips makeArmClips(Hold hold) {
    constexpr float steadiness = 0.45f;  // How much of a runner's sway reaches the weapon.
    const Stance aim = ready(hold);
    Stance leaning = aim;
    leaning.chestTurn.x += 6;
    return {.idle = bakeArms({"Idle", breathLength}, breathing(aim)),
            .run = bakeArms({"Run", jog.cycle},
                            [&](float phase) {
                                // Part of the stride is mixed into the steady stance, so the
                                // weapon moves with the run but stays near its aim.
                                return mix(leaning, striding(leaning, jog, phase), steadiness);
                            }),
            .attack = attack(aim, hold),
            .attackBlend = aim.letGo > 0 ? ClipBlend::mix : ClipBlend::additive,
            .reload = reload(aim, hold)};
}

LegClips makeLegClips() {
    LegClips clips{.idle = bakeLegs({"Idle", breathLength}, breathing(aiming(Drill::rifle))),
                   .crouch = bakeLegs({"Crouch", breathLength, Wrap::loop},
                                      breathing(crouching(Drill::rifle)))};
    // This lean of the hips does not reach the chest, since the waist undoes it. The chest's lean
    // at a run is the 6 degrees added in `makeArmClips`.
    const Stance runner{.hipsShift = {0, -0.08f, 0}, .hipsTurn = {8, 0, 0}};
    for (int i = 0; i < LegClips::headings; ++i) {
        // Steps of 45 degrees: index 2 is 90, to his right, and index 7 is 315. The index in
        // `runs` stands for the heading, so the order matters.
        const float heading = 360.0f * static_cast<float>(i) / LegClips::headings;
        clips.runs.push_back(bakeLegs({"Run", jog.cycle}, [&](float phase) {
            return striding(runner, jog, phase, heading);
        }));
    }
    return clips;
}

}  // namespace

const LegClips& legClips() {
    static const LegClips clips = makeLegClips();
    return clips;
}

const ArmClips& armClips(Hold hold) {
    static std::map<Hold, ArmClips> made;
    // Entries of a `std::map` stay where they are, so references handed out earlier outlive later
    // additions.
    if (!made.contains(hold)) made[hold] = makeArmClips(hold);
    return made[hold];
}

}  // namespace content::commando
