/*
 * Makes the soldiers' clips for each drill. Most begin with a ready stance, such as standing,
 * aiming or crouching, change copies of it into key stances, and have `bakeStances` turn the keys,
 * or a function of the phase, into a clip. Key times there are fractions of the clip's length.
 * Only the flinch is written as bone tracks. `soldierClips` builds all sets on its first call and
 * shares them afterwards; the state machine then finds the clips by name.
 */
#include "content/models/people/soldier_clips.h"

#include <array>

#include "content/models/people/human.h"

namespace content::human {

using namespace engine;

namespace {

constexpr Ease smooth = Ease::inOutSine;

/// Holds a stance for some breaths, glancing `glance` degrees to either side.
ClipPtr breathe(std::string name, const Stance& still, int breaths, float glance) {
    constexpr float breathLength = 2.5f;
    // Three breaths make a clip of 7.5 seconds. The count is whole, so the last breath ends where
    // the first begins and the loop has no jump.
    return bakeStances({std::move(name), breaths * breathLength, Wrap::loop}, [&](float phase) {
        const float breath = wave(phase * breaths);
        // The faster, weaker wave makes the glance less even. It fits three whole turns into the
        // clip and so loops as well.
        const float look = glance * (wave(phase) + wave(3 * phase) / 5);
        Stance stance = still;
        stance.hipsShift += Vec3{0.0005f * look, 0.004f * breath, 0};
        stance.chestTurn += Vec3{-breath, look / 6, 0};
        stance.headTurn.y += look;
        stance.weaponTurn.x -= 0.7f * breath;
        return stance;
    });
}

Stance kicked(Stance stance, float strength) {
    // Backwards is negative z, as the figure faces z. All offsets grow with `strength`: at 3.5 the
    // hips go back 0.042 m and the grip 0.0875 m. Strike and reload borrow the same jolt.
    stance.hipsShift.z -= 0.012f * strength;
    stance.chestTurn += Vec3{-3, 2, 0} * strength;
    stance.headTurn.x -= 2 * strength;
    stance.grip.z -= 0.025f * strength;
    stance.weaponTurn.x -= 3.5f * strength;
    return stance;
}

ClipPtr burst() {
    constexpr int shots = 3;
    constexpr float shotLength = 0.185f;
    const Stance aim = aiming(Drill::rifle);
    const StanceKeys shot{{0, aim}, {0.2f, kicked(aim, 1)}, {1, aim, Ease::outQuad}};
    // Folds the clip's phase into that of a single shot: 0.5 * 3 = 1.5 becomes 0.5, the middle of
    // the second shot. Each shot starts and ends in `aim`, so they join without a jump.
    return bakeStances({"Fire", shots * shotLength},
                       [&](float phase) { return stanceAt(shot, repeat(phase * shots, 1)); });
}

ClipPtr launch() {
    // A single, much stronger kick, at its height after 0.15 * 0.8 = 0.12 seconds.
    const Stance aim = aiming(Drill::launcher);
    return bakeStances({"Fire", 0.8f},
                       {{0, aim}, {0.15f, kicked(aim, 3.5f), Ease::outQuad}, {1, aim, smooth}});
}

ClipPtr throwGrenade() {
    constexpr float length = 1.25f;
    // A fraction of the length, used both for the event and for the `hurl` key, so the two cannot
    // drift apart. The event comes at 0.58 * 1.25 = 0.725 seconds.
    constexpr float release = 0.58f;
    const Stance aim = aiming(Drill::grenades);

    // Each stance below is copied from the one before or from `draw`, so a change here, such as
    // the freed hand, carries through to the later ones.
    Stance draw = aim;
    draw.chestTurn = {8, 5, 0};
    draw.headTurn = {18, -10, 0};
    draw.grip = {0.3f, -0.42f, 0.16f};
    draw.weaponTurn = {35, 5, 0};
    // Frees the left hand, which throws; the right one keeps the weapon at `grip`.
    draw.letGo = 1;
    draw.freeHand = {-0.1f, -0.3f, 0.2f};
    draw.showsGrenade = true;

    Stance windUp = draw;
    windUp.hipsShift = {0, -0.09f, -0.1f};
    windUp.hipsTurn = {0, -5, 0};
    windUp.chestTurn = {-10, -45, -8};
    windUp.headTurn = {-10, -5, 0};
    windUp.grip = {0.3f, -0.3f, 0.38f};
    windUp.freeHand = {-0.34f, 0.2f, -0.42f};

    Stance hurl = draw;
    hurl.hipsShift = {0, -0.07f, 0.06f};
    hurl.chestTurn = {10, 20, -10};
    hurl.headTurn = {-8, 0, 0};
    hurl.freeHand = {-0.22f, 0.44f, 0.28f};
    // Goes off in the key that shares its time with the event. `followThrough` copies it, so the
    // grenade does not come back on the way down.
    hurl.showsGrenade = false;

    Stance followThrough = hurl;
    followThrough.hipsShift = {0, -0.11f, 0.1f};
    followThrough.chestTurn = {26, 42, 0};
    followThrough.grip = {0.3f, -0.44f, -0.08f};
    followThrough.freeHand = {0, -0.25f, 0.55f};
    followThrough.rightFoot.pitch = 25;

    return bakeStances(
        {.name = "Fire", .length = length, .events = {{release * length, "ThrowGernade"}}},
        {{0, aim},
         {0.16f, draw, smooth},
         {0.44f, windUp, smooth},
         {release, hurl, Ease::inQuad},
         {0.72f, followThrough, Ease::outQuad},
         {1, aim, smooth}});
}

ClipPtr reload(Drill drill) {
    const Stance aim = aiming(drill);
    Stance atMagazine = aim;
    atMagazine.chestTurn = {8, 22, 0};
    atMagazine.headTurn = {24, 4, 0};
    // The launcher keeps the hold it has when aiming; the other weapons are tilted, and the
    // supporting hand moves to a new `foregrip`.
    if (drill != Drill::launcher) {
        atMagazine.grip = {0.14f, -0.22f, 0.27f};
        atMagazine.weaponTurn = {-24, -28, -20};
        atMagazine.foregrip = {-0.02f, -0.08f, 0.13f};
    }
    Stance atPouch = atMagazine;
    atPouch.letGo = 1;
    atPouch.freeHand = {-0.06f, -0.36f, 0.2f};
    // The pouch stance is keyed twice, which keeps the hand there for 0.1 * 1.7 = 0.17 seconds.
    // The kick after the return to the magazine is the jolt of pushing it home.
    return bakeStances({"Reload", 1.7f}, {{0, aim},
                                          {0.18f, atMagazine, smooth},
                                          {0.38f, atPouch, smooth},
                                          {0.48f, atPouch},
                                          {0.68f, atMagazine, smooth},
                                          {0.74f, kicked(atMagazine, 1.5f)},
                                          {1, aim, smooth}});
}

ClipPtr strike(Drill drill) {
    const Stance ready = standing(drill);
    Stance lunge = aiming(drill);
    lunge.hipsShift = {0, -0.14f, 0.14f};
    lunge.chestTurn = {18, -12, 0};
    lunge.grip = {0.12f, -0.02f, 0.46f};
    lunge.weaponTurn = {-25, -105, 0};
    // Draws back first, then speeds up into the lunge, which is reached after 0.45 * 0.8 = 0.36
    // seconds.
    return bakeStances({"Strike", 0.8f}, {{0, ready},
                                          {0.3f, kicked(ready, 3), smooth},
                                          {0.45f, lunge, Ease::inQuad},
                                          {1, ready, smooth}});
}

ClipPtr roll(Drill drill) {
    Stance tuck = crouching(drill);
    // Only the forward bend is replaced; the crouch keeps its other turns.
    tuck.chestTurn.x = 62;
    tuck.headTurn.x = 100;
    const StanceKeys keys{
        {0, aiming(drill)}, {0.2f, tuck, smooth}, {0.8f, tuck}, {1, aiming(drill), smooth}};
    return bakeStances({"Roll", 1}, [&](float phase) {
        Stance stance = stanceAt(keys, phase);
        // Set outside the keys, because the turn goes on while the tuck is held. It starts after
        // the body begins to fold and is complete before the end; a full 360 degrees looks the
        // same as none, so the clip can end upright without turning back.
        stance.tumble.x = 360 * smoothStep(0.12f, 0.88f, phase);
        return stance;
    });
}

/// The knees give, and the body falls flat by the turn `tumble`.
ClipPtr fall(std::string name, Drill drill, Vec3 tumble, float drop) {
    const Stance upright = standing(drill);
    Stance buckled = mix(upright, crouching(drill), 0.45f);
    // A seventh of the way, about 13 of 90 degrees, so the body starts to tip while the knees
    // give.
    buckled.tumble = tumble / 7.0f;
    Stance flat = upright;
    flat.headTurn.y = 50;
    flat.grip = {0.42f, -0.42f, 0.02f};
    flat.weaponTurn = {80, 80, 0};
    flat.letGo = 1;
    flat.freeHand = {-0.5f, -0.35f, 0};
    flat.tumble = tumble;
    flat.drop = drop;
    // Lies flat from 0.8 * 1.1 = 0.88 seconds on, and holding the end keeps it there.
    return bakeStances({std::move(name), 1.1f, Wrap::hold},
                       {{0, upright}, {0.35f, buckled, smooth}, {0.8f, flat, Ease::inQuad}});
}

ClipPtr flinch() {
    constexpr float length = 0.5f;
    // Times here are seconds, unlike the fractions above. Each track starts and ends without
    // rotation, so adding it to another clip leaves nothing behind. The head peaks after the
    // chest, as if whipped along.
    const auto jolt = [](Bone bone, float peak, Vec3 degrees) {
        return Track{
            .bone = skeleton().bones[bone].name,
            .rotation = {{0, {}}, {peak, euler(degrees), Ease::outQuad}, {length, {}, smooth}}};
    };
    return finishClip({"Flinch",
                       length,
                       Wrap::once,
                       {jolt(chest, 0.08f, {-15, 14, 6}), jolt(head, 0.14f, {-16, -12, 8})}});
}

ClipPtr fire(Drill drill) {
    if (drill == Drill::grenades) return throwGrenade();
    return drill == Drill::launcher ? launch() : burst();
}

std::vector<ClipPtr> makeClips(Drill drill) {
    // The machine names its states after these clips, so renaming one means changing its
    // transitions too. "Aim" has no glance, which keeps the weapon on its line.
    return {breathe("Idle", standing(drill), 3, 28),
            bakeStances({"Walk", walkGait.cycle, Wrap::loop},
                        [=](float phase) { return walking(drill, phase); }),
            bakeStances({"Run", runGait.cycle, Wrap::loop},
                        [=](float phase) { return running(drill, phase); }),
            breathe("Aim", aiming(drill), 1, 0),
            fire(drill),
            breathe("Hide", crouching(drill), 2, 18),
            reload(drill),
            strike(drill),
            roll(drill),
            fall("Die1", drill, {-90, 0, 0}, 0.3f),
            fall("Die2", drill, {90, 0, 0}, 0.5f),
            fall("Die3", drill, {-90, 65, 0}, 0.3f),
            fall("Die4", drill, {90, -65, 0}, 0.5f),
            flinch()};
}

}  // namespace

const std::vector<ClipPtr>& soldierClips(Drill drill) {
    // Must stand in the order of the values of `Drill`, which serve as the index below.
    static const std::array clips{makeClips(Drill::rifle), makeClips(Drill::launcher),
                                  makeClips(Drill::grenades)};
    return clips[static_cast<std::size_t>(drill)];
}

}  // namespace content::human
