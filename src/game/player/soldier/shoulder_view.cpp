#include "game/player/soldier/shoulder_view.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "game/player/soldier/payer_camera.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/smooth_follow2.h"
#include "game/player/soldier/weapon_views.h"

namespace game {

using namespace engine;

namespace {

constexpr float clearance = 0.25f;  // Metres that the camera keeps from scenery.
constexpr float nearest = 0.05f;    // The follower needs some distance to look along.

}  // namespace

void ShoulderView::onCreate() {
    camera_ = object().require<PayerCamera>();
}

void ShoulderView::onLateFrame() {
    const PlayerControllerMain* soldier = camera_->owner.get();
    if (!soldier || soldier->isFirstPerson()) {
        aside_ = behind_ = 0;  // The next swap pulls back from the eye.
        return;
    }
    soldier->bendSpine(soldier->mouseY);

    // The weapon camera is the one that hits shake.
    const Quat aim = euler(soldier->mouseY, soldier->object().eulerAngles().y, 0) *
                     camera_->weaponRenderCamera->object().localRotation();
    const Vec3 right = aim * axis::right;
    aside_ = reach(aside_, aside, neck->position(), right);
    const Vec3 pivot = neck->position() + right * aside_;
    // A scope must not look through his own shoulder.
    behind_ = reach(behind_, soldier->isScoped() ? 0 : behind, pivot, aim * -axis::forward);

    SmoothFollow2& follower = *camera_->smoothFollow;
    follower.target->setPosition(pivot);
    follower.target->setRotation(aim);
    follower.distance = std::max(behind_, nearest);
}

float ShoulderView::reach(float length, float wanted, Vec3 from, Vec3 direction) const {
    length = lerp(length, wanted, recoveryRate * deltaTime());
    const auto wall = physics().raycast(from, direction, length + clearance, mask::solid);
    return wall ? std::max(0.0f, wall->distance - clearance) : length;
}

void WeaponSights::onFrame() {
    constexpr float rate = 12;
    const auto& owner = object().getInParents<FPV_WeaponController>()->owner;
    const Vec3 wanted = owner && owner->isZoomed ? aim : hip;
    object().setLocalPosition(lerp(object().localPosition(), wanted, rate * deltaTime()));
}

}  // namespace game
