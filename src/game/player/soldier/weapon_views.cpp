/*
 * Drives the soldier's weapon models in both views. The two kinds share a timed muzzle flash, and
 * the first-person one also plays clips on up to two players and follows its owner's look late in
 * each frame. onCreate registers the clips under fixed names, which the later calls use to pick
 * them.
 */
#include "game/player/soldier/weapon_views.h"

#include <cmath>

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "game/player/soldier/player_controller_main.h"

namespace game {

using namespace engine;

namespace {

std::string fireClip(int index) {
    return fmt::format("FIRE_{}", index);
}

}  // namespace

Routine BulletSource::EnableLight() {
    showFlash(true);
    // If the model is disabled during this wait, onDisable puts the flash out.
    co_await seconds(0.05f);
    showFlash(false);
}

void BulletSource::showFlash(bool show) {
    if (_muzzle) _muzzle->setActive(show);
}

void FPV_WeaponController::onCreate() {
    for (ClipPlayer* player : players()) {
        const auto add = [&](const ClipPtr& clip, std::string name, Wrap wrap) {
            ClipState& state = player->addClip(clip, std::move(name));
            state.wrap = wrap;
            // The idle loop gets layer 1, and fire, draw and reload get layer 2, which keeps them
            // apart from it.
            state.layer = wrap == Wrap::loop ? 1 : 2;
        };
        for (int i = 0; i < std::ssize(attackAnimations); ++i) {
            add(attackAnimations[i], fireClip(i), Wrap::once);
        }
        add(idleAnimation, "IDLE", Wrap::loop);
        add(drawAnimation, "DRAW", Wrap::once);
        if (reloadAnimation) add(reloadAnimation, "RELOAD", Wrap::once);
    }
}

std::vector<ClipPlayer*> FPV_WeaponController::players() const {
    std::vector<ClipPlayer*> both{animation_HAND.get(), animation_WEAPON.get()};
    std::erase(both, nullptr);
    return both;
}

void FPV_WeaponController::play(std::string_view name, float speed) {
    for (ClipPlayer* player : players()) {
        // The random choice can repeat, so a fire clip still running is stopped before the same
        // one is played again.
        player->stop(lastFireClip_);
        player->play(name).speed = speed;
    }
}

void FPV_WeaponController::Attack() {
    const std::string name =
        fireClip(cosmeticChance().range(0, static_cast<int>(attackAnimations.size())));
    play(name);
    lastFireClip_ = name;
    start(EnableLight());
}

void FPV_WeaponController::Reload() {
    if (reloadSound) reloadSound->play();
    // A clip of 3 seconds with a reload of 1.5 plays at speed 2, so both end together.
    if (reloadAnimation) return play("RELOAD", reloadAnimation->length / owner->_getReloadTime());
    for (ClipPlayer* player : players()) player->stop(lastFireClip_);
}

void FPV_WeaponController::onLateFrame() {
    if (!owner) return;
    const MoveState state = owner->moveState_current;
    const float frequency = state == MoveState::RUN    ? weaponMove_Speed_Run
                            : state == MoveState::WALK ? weaponMove_Speed_Walk
                                                       : 0;
    // The sine is halved because it spans -1 to 1: a height of 0.1 gives 0.05 either way. Standing
    // still makes the frequency and so the sine zero, and the bob settles. The name is qualified
    // because the member `lerp` hides the function.
    bob_ =
        engine::lerp(bob_, std::sin(frequency * now()) * weaponMove_High / 2, deltaTime() * lerp);

    const Quat view = euler(owner->lookAngle, owner->object().eulerAngles().y, 0);
    object().setRotation(view);
    object().setPosition(calcPOS(normalOffset + axis::up * bob_, view));
}

Vec3 FPV_WeaponController::calcPOS(Vec3 offset, Quat rotation) const {
    // Sideways and back turn with the view, while height stays along the world's up. An offset of
    // {0.2, -0.1, 0.3} puts the model 4.9 metres above the owner; z is negated because it counts
    // backwards.
    return owner->position() + rotation * Vec3{offset.x, 0, -offset.z} +
           axis::up * (eyeHeight + offset.y);
}

void TPV_WeaponController::showFlash(bool show) {
    BulletSource::showFlash(show);
    // EnableLight and onDisable both come through here, so the light goes on and off with the
    // flash.
    if (lightOnShot) lightOnShot->setEnabled(show);
}

void SetUpRenderers::moveTo(Layer view) const {
    if (!shouldRender) return;
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->object().setLayer(view);
}

}  // namespace game
