#pragma once

#include "content/models/posing/gait.h"
#include "content/models/posing/posture.h"

namespace content::human {

struct Foot {
    engine::Vec3 place;  ///< The ground below the ankle when the foot is flat.
    float yaw = 0;       ///< Degrees.
    float pitch = 0;     ///< Degrees: positive rolls onto the toes, negative onto the heel.
};

/// A whole-body pose in an animator's terms, from which the knees and elbows follow. Turns are
/// Euler degrees in the model's space, not from bone to bone.
struct Stance {
    engine::Vec3 hipsShift;
    engine::Vec3 hipsTurn;
    engine::Vec3 chestTurn;
    engine::Vec3 headTurn;
    Foot leftFoot;
    Foot rightFoot;
    engine::Vec3 grip;  ///< The right fist, from the base of the neck.
    engine::Vec3 weaponTurn;
    engine::Vec3 foregrip;  ///< The left fist, in the weapon's space.
    float letGo = 0;        ///< 1 takes the left fist from `foregrip` to `freeHand`.
    engine::Vec3 freeHand;  ///< From the base of the neck.
    engine::Vec3 tumble;    ///< Turns the finished pose about a point at knee height,
    float drop = 0;         ///< and then lowers it by this many metres.
    bool showsGrenade = false;
};

Stance mix(const Stance& from, const Stance& to, float factor);

/// Stances at shares of a clip, in order.
using StanceKeys = std::vector<engine::Keyframe<Stance>>;
Stance stanceAt(const StanceKeys& keys, float phase);

/// `stance` with the legs, bob and sway of a gait. `heading` is the way of travel in degrees, 0
/// ahead and 90 to the right; the chest and weapon keep facing as they did.
Stance striding(Stance stance, const Gait& gait, float phase, float heading = 0);

Posture postureOf(const Stance& stance);

engine::ClipPtr bakeStances(engine::Clip clip, const std::function<Stance(float phase)>& stanceOf);
engine::ClipPtr bakeStances(engine::Clip clip, const StanceKeys& keys);

}  // namespace content::human
