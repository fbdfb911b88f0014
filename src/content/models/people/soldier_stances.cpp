/*
 * Builds a soldier's whole-body stances from tables of offsets and turns, fitted to the weapon he
 * handles. The still stances and the run pass their table through one shared hold, while the walk
 * starts from the finished standing stance. Both gaits then go through `striding`, which has to
 * come last because it adds its sway to the grip and weapon turn that the hold has set.
 */
#include "content/models/people/soldier_stances.h"

#include "content/models/people/carried_weapons.h"

namespace content::human {

using namespace engine;

namespace {

/// Gives `stance` the drill's hold: a rifle as the stance has it, a launcher on the shoulder.
Stance holding(Drill drill, Stance stance, float launcherPitch) {
    // Grenades take the rifle's hold too, so `launcherPitch` counts for the launcher alone.
    stance.foregrip = rifleForegrip;
    if (drill != Drill::launcher) return stance;
    stance.foregrip = launcherForegrip;
    stance.weaponTurn = {launcherPitch, 0, 0};
    // Keeps the launcher's own point {0, 0.13, -0.2} at one spot beside the neck whatever the
    // pitch, so the fist swings round the shoulder. At pitch 0 the grip comes to {0.18, -0.055,
    // 0.2}.
    stance.grip = Vec3{0.18f, 0.075f, 0} + euler(stance.weaponTurn) * Vec3{0, -0.13f, 0.2f};
    return stance;
}

}  // namespace

Stance standing(Drill drill) {
    return holding(drill,
                   {.hipsShift = {0, -0.02f, 0},
                    .hipsTurn = {0, 10, 0},
                    .chestTurn = {2, 14, 0},
                    .leftFoot = {{-0.14f, 0, 0.07f}, -8},
                    .rightFoot = {{0.15f, 0, -0.07f}, 24},
                    .grip = {0.11f, -0.27f, 0.24f},
                    .weaponTurn = {22, -52, 0}},
                   16);
}

Stance aiming(Drill drill) {
    return holding(drill,
                   {.hipsShift = {0, -0.06f, -0.02f},
                    .hipsTurn = {4, 30, 0},
                    .chestTurn = {8, 38, 0},
                    .headTurn = {6, 4, -9},
                    .leftFoot = {{-0.14f, 0, 0.2f}, 8},
                    .rightFoot = {{0.17f, 0, -0.2f}, 50},
                    .grip = {0.1f, -0.02f, 0.27f}},
                   0);
}

Stance crouching(Drill drill) {
    return holding(drill,
                   {.hipsShift = {0.02f, -0.55f, -0.12f},
                    .hipsTurn = {16, 14, 0},
                    .chestTurn = {30, 16, 0},
                    .headTurn = {10, 0, 0},
                    .leftFoot = {{-0.16f, 0, 0.2f}, -8},
                    .rightFoot = {{0.11f, 0, -0.34f}, 12, 62},
                    .grip = {0.14f, -0.24f, 0.17f},
                    .weaponTurn = {-28, -42, 0}},
                   6);
}

Stance walking(Drill drill, float phase) {
    // The standing feet and the hips' yaw do not survive, since `striding` replaces them; the hold
    // and the chest's yaw of 14 do.
    Stance stance = standing(drill);
    stance.hipsShift.y = -0.03f;
    stance.chestTurn.x = 5;
    return striding(stance, walkGait, phase);
}

Stance running(Drill drill, float phase) {
    // Has no feet because `striding` sets both.
    const Stance leaning{.hipsShift = {0, -0.065f, 0},
                         .hipsTurn = {10, 0, 0},
                         .chestTurn = {21, 12, 0},
                         .headTurn = {4, 0, 0},
                         .grip = {0.12f, -0.28f, 0.19f},
                         .weaponTurn = {-14, -56, 0}};
    return striding(holding(drill, leaning, 12), runGait, phase);
}

}  // namespace content::human
