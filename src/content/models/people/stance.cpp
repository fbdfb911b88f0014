/*
 * Turns stances into skeleton postures and bakes them into clips. A phase picks a stance, either
 * from a function or by blending the two keys around it, and `postureOf` solves the limbs to fit.
 * The body is posed from the hips outwards, since feet and fists are placed in the model's space
 * against joints that must already be final. The tumble comes last and carries the finished figure
 * with it.
 */
#include "content/models/people/stance.h"

#include <algorithm>
#include <cmath>

#include "content/models/people/human.h"

namespace content::human {

using namespace engine;

namespace {

constexpr Vec3 neckBase{0, 0.4f, 0};  // From the chest's joint.
constexpr Vec3 tumblePivot{0, 0.55f, 0.1f};
// The sole rolls about these two points, given from the ground below the ankle.
constexpr Vec3 toe{0, 0, 0.17f};
constexpr Vec3 heel{0, 0, -0.07f};

// Angles blend as plain numbers, so a yaw from 170 to -170 swings through 0, not the short way
// round.
Foot mix(const Foot& from, const Foot& to, float factor) {
    return {lerp(from.place, to.place, factor), lerp(from.yaw, to.yaw, factor),
            lerp(from.pitch, to.pitch, factor)};
}

// Keeps the toe or heel on its spot of ground while the foot tilts, and finds the ankle by turning
// its offset about that pivot. At pitch 0 the pivot cancels out and the ankle is straight above
// `place`.
void plantFoot(Posture& posture, Bone bone, const Foot& foot) {
    const Quat heading = euler(0, foot.yaw, 0);
    const Quat tilted = euler(foot.pitch, foot.yaw, 0);
    const Vec3 pivot = foot.pitch > 0 ? toe : heel;
    const Vec3 ankle = axis::up * skeleton().joint(bone).y;
    posture.reach({bone, axis::forward}, foot.place + heading * pivot + tilted * (ankle - pivot),
                  heading * Vec3{0, 0.3f, 1});
    // Comes after `reach`, which turns the thigh and shin and would carry the foot round with
    // them.
    posture.turn(bone, tilted);
}

void placeFist(Posture& posture, Bone hand, Vec3 position, Quat rotation, Vec3 elbow) {
    // `reach` places the hand's joint, so the fist's turned offset is taken off to bring the fist
    // itself to `position`.
    posture.reach({hand, -axis::forward}, position - rotation * fist, elbow);
    posture.turn(hand, rotation);
}

void holdWeapon(Posture& posture, const Stance& stance) {
    const Pose torso = posture.pose(chest);
    // The neck moves with the torso, but the grip is added along the model's axes: turning the
    // chest shifts the weapon without swinging it.
    const Vec3 neck = torso.toWorld(neckBase);
    const Pose gun{neck + stance.grip, euler(stance.weaponTurn)};
    const Quat roundTheGrip = euler(-80, -12, 0);
    const Quat underTheBarrel = euler(-115, 35, 0);

    placeFist(posture, rightHand, gun.position, gun.rotation * roundTheGrip,
              torso.rotation * Vec3{0.8f, -0.7f, -0.5f});
    posture.turn(weapon, gun.rotation);

    const Vec3 left = lerp(gun.toWorld(stance.foregrip), neck + stance.freeHand, stance.letGo);
    placeFist(posture, leftHand, left, gun.rotation * underTheBarrel,
              torso.rotation * Vec3{-0.7f, -0.8f, -0.2f});
    // Read after the left arm is solved. As `letGo` nears 1, the hand leaves the barrel's angle
    // and lines up with the forearm.
    const Quat straightWrist = posture.pose(leftForearm).rotation;
    posture.turn(leftHand, slerp(posture.pose(leftHand).rotation, straightWrist, stance.letGo));
}

}  // namespace

Stance mix(const Stance& from, const Stance& to, float factor) {
    // What is not blended below, such as `showsGrenade`, stays as in `from`. A new field needs its
    // own place here.
    Stance mixed = from;
    for (const auto field : {&Stance::hipsShift, &Stance::hipsTurn, &Stance::chestTurn,
                             &Stance::headTurn, &Stance::grip, &Stance::weaponTurn,
                             &Stance::foregrip, &Stance::freeHand, &Stance::tumble}) {
        mixed.*field = lerp(from.*field, to.*field, factor);
    }
    mixed.leftFoot = mix(from.leftFoot, to.leftFoot, factor);
    mixed.rightFoot = mix(from.rightFoot, to.rightFoot, factor);
    mixed.letGo = lerp(from.letGo, to.letGo, factor);
    mixed.drop = lerp(from.drop, to.drop, factor);
    // A side that still holds the foregrip has no meaningful `freeHand`, so the other side's is
    // used whole. The fist then heads straight for its goal and not for a point blended with an
    // unused one.
    if (from.letGo == 0) mixed.freeHand = to.freeHand;
    if (to.letGo == 0) mixed.freeHand = from.freeHand;
    return mixed;
}

// `keys` needs at least one entry. Phases before the first key or after the last hold that key's
// stance, and the later key of a pair supplies the ease. A phase equal to a key's time starts from
// that key, so two keys at one time make a cut.
Stance stanceAt(const StanceKeys& keys, float phase) {
    const auto to = std::ranges::upper_bound(keys, phase, {}, &Keyframe<Stance>::time);
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;
    return mix(from->value, to->value, eased(to->ease, inverseLerp(from->time, to->time, phase)));
}

Stance striding(Stance stance, const Gait& gait, float phase, float heading) {
    // Hips turn into a sideways step, so that the legs do not cross.
    const bool backwards = std::abs(deltaAngle(0, heading)) > 100;
    // Sideways at 90 the legs turn 63 degrees. A heading of 135 counts as backwards, 45 off
    // straight back, so they turn 31.5 and step in reverse.
    const float legsYaw = 0.7f * deltaAngle(backwards ? 180 : 0, heading);
    const Vec3 travel = euler(0, heading, 0) * axis::forward;
    const auto foot = [&](float side, float shift) {
        const Footstep step = footstep(gait, phase + shift);
        const Vec3 standing = euler(0, legsYaw, 0) * Vec3{side * 0.09f, 0, -0.02f * gait.speed};
        return Foot{standing + travel * step.ahead + axis::up * step.height, legsYaw + side * 5,
                    backwards ? -0.4f * step.pitch : step.pitch};
    };
    stance.leftFoot = foot(-1, 0);
    // Half a cycle behind the left; `footstep` wraps phases past 1.
    stance.rightFoot = foot(1, 0.5f);

    // A walker is highest over the planted foot; a runner is lowest there.
    const float overLeftFoot = wave(phase - gait.contact / 2 + 0.25f);
    // Peaks in the middle of each foot's contact, twice a cycle: at phases 0.3 and 0.8 for a
    // contact of 0.6.
    const float overEitherFoot = wave(2 * phase - gait.contact + 0.25f);
    const float bob = overEitherFoot * (gait.contact > 0.5f ? 0.018f : -0.035f);
    const float leftLegAhead = wave(phase + 0.25f);
    const float vigour = std::sqrt(gait.speed);
    stance.hipsShift += Vec3{-0.018f * overLeftFoot, bob, 0};
    stance.hipsTurn = {stance.hipsTurn.x, legsYaw + 6 * vigour * leftLegAhead, -2 * overLeftFoot};
    // Chest and weapon turn against the hips, whose yaw swings with the leading leg.
    stance.chestTurn += Vec3{0, -4 * vigour * leftLegAhead, 1.5f * overLeftFoot};
    // Takes back 0.4 of the bob that the neck passes on, so the weapon rises and falls less than
    // the body.
    stance.grip += Vec3{-0.012f * vigour * leftLegAhead, -0.4f * bob, 0};
    stance.weaponTurn.y -= 3 * vigour * leftLegAhead;
    return stance;
}

Posture postureOf(const Stance& stance) {
    Posture posture(skeleton());
    posture.place(hips, skeleton().joint(hips) + stance.hipsShift, euler(stance.hipsTurn));
    posture.turn(chest, euler(stance.chestTurn));
    posture.turn(head, euler(stance.headTurn));
    plantFoot(posture, leftFoot, stance.leftFoot);
    plantFoot(posture, rightFoot, stance.rightFoot);
    holdWeapon(posture, stance);
    if (!stance.showsGrenade) posture.hide(grenade);

    // Moves the pivot to the origin, turns, and puts it back lower by `drop`. Replacing the hips
    // alone is enough, as the other bones keep their local poses and follow.
    const Pose tumbled = Pose{tumblePivot - axis::up * stance.drop, euler(stance.tumble)} *
                         Pose{-tumblePivot} * posture.pose(hips);
    posture.place(hips, tumbled.position, tumbled.rotation);
    return posture;
}

ClipPtr bakeStances(Clip clip, const std::function<Stance(float phase)>& stanceOf) {
    return bakePostures(skeleton(), std::move(clip),
                        [&](float phase) { return postureOf(stanceOf(phase)); });
}

// Key times are shares of the clip: in a clip of 2 s, a key at 0.25 falls at 0.5 s.
ClipPtr bakeStances(Clip clip, const StanceKeys& keys) {
    return bakeStances(std::move(clip), [&](float phase) { return stanceAt(keys, phase); });
}

}  // namespace content::human
