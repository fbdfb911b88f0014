/*
 * Two springs on local rotation: one pulls the weapon towards an offset against the view's
 * turning, the other pulls a shot's kick back to zero. Both work in the late frame.
 */
#include "game/player/view_motion.h"

#include <cmath>

#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

namespace {

/// The share of the way that a spring covers in this frame.
float settling(float stiffness) {
    // Equal for equal time, however it is cut into frames: at stiffness 10, 0.02 seconds cover
    // about 18%, in one step or two.
    return 1 - std::exp(-stiffness * deltaTime());
}

}  // namespace

void WeaponSway::onEnable() {
    inventory_ = object().getInParents<weaponselector>();
    lastView_ = object().parent()->rotation();
}

void WeaponSway::onLateFrame() {
    // The rate below divides by the frame's length.
    if (deltaTime() == 0) return;
    const Quat view = object().parent()->rotation();
    const Vec3 turned = toEuler(inverted(std::exchange(lastView_, view)) * view);
    // deltaAngle makes a turn of 350 degrees count as -10.
    const Vec3 rate = Vec3{deltaAngle(0, turned.x), deltaAngle(0, turned.y), 0} / deltaTime();

    // Turning at 100 degrees a second asks for 1.2 degrees of trail, or 0.12 when zoomed.
    const Vec3 wanted = clampLength(-rate * lag, limit) * (inventory_->isZoomed ? aimedShare : 1);
    trail_ = lerp(trail_, wanted, settling(stiffness));
    object().setLocalEuler({trail_.x, trail_.y, trail_.y});
}

void ViewKick::kick(float degrees) {
    Random& random = cosmeticChance();
    offset_ += degrees * Vec3{-1, 0, random.range(-0.6f, 0.6f)};
}

void ViewKick::onLateFrame() {
    // Shown before it fades, so a new kick appears in full once.
    object().setLocalEuler(offset_);
    offset_ = lerp(offset_, {}, settling(stiffness));
}

}  // namespace game
