#pragma once

#include "content/models/weapons/design.h"

// The holds and motions that weapons have in common.
namespace content::weapons {

/// What a fire clip lasts when it is played at the catalogue's seconds per shot, as its speed.
constexpr float scaledByRate(float secondsPerShot) {
    return secondsPerShot * secondsPerShot;
}
/// Seconds, a little short so that a clip is surely over after that many frames.
constexpr float frames(int count) {
    return (static_cast<float>(count) - 0.05f) / 30;
}

/// A move that takes what is at the hip out of the picture.
inline constexpr engine::Vec3 outOfSight{30, -usualDepth, -60};

/// The left hand under a fore-end whose middle is `at` and whose `size` is (width, height).
Hold underForeEnd(engine::Vec3 at, engine::Vec2 size, std::string part = frame);
/// The left hand over the right one on a handgun.
Hold overRightFist();
/// The left hand on a small lever or knob on the weapon's left.
Hold pinching(engine::Vec3 at, std::string part = frame);
/// The left hand down at the belt.
Hold atPouch();

/// Stays at one offset from one phase to another.
std::vector<Key> held(float from, float to, engine::Vec3 move, engine::Vec3 turn = {});
/// Out to an offset and back, within two phases.
std::vector<Key> stroke(float from, float to, engine::Vec3 move, engine::Vec3 turn = {});
/// A knock that the whole weapon takes at a phase, on top of its other paths.
Path jolt(float phase, engine::Vec3 move);
/// The weapon brought up before the eyes between two phases, its underside towards the left hand.
Path presented(float from, float to);

/// Both take `Design::depth`.
Motion drawing(float depth = usualDepth);
Motion holstering(float depth = usualDepth);
/// The same for a weapon whose `loose` part is in the left hand, and comes and goes with it.
Motion drawingWith(std::string loose);
Motion holsteringWith(std::string loose);
/// A shot that drives the weapon `back` millimetres and lifts its muzzle by `climb` degrees.
Motion recoil(float seconds, float back, float climb);
/// A loop of slow breathing.
Motion breathing();

/// The part that carries a magazine, for holds on it.
inline constexpr auto magazinePath = "MagazinePath";
inline constexpr auto spentMagazine = "SpentMagazine";

/// Adds `part::magazine`, and the twin that is seen while the rules hide it.
void addMagazine(Design& design, const engine::Shape& shape, engine::Vec3 well);

struct MagazineChange {
    float seconds;
    Hold hold;                    ///< On `magazinePath`.
    engine::Vec3 out{0, -70, 0};  ///< The move that frees it from its well.
    std::optional<Hold> cocking;  ///< On a part that is pulled back afterwards.
    float cockingTravel = 60;
};

Motion changing(const MagazineChange& change);
/// The left hand works the part called `pump`.
Motion pumping(float seconds, float travel);
inline constexpr auto pump = "Pump";

/// The same motion, over by `share` of its length.
Motion hurried(Motion motion, float share);

}  // namespace content::weapons
