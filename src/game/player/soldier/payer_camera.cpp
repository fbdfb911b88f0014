/*
 * Places the camera at the soldier's eye in first person and leaves it to the follower in third.
 * Requests for a swap or a zoom are only noted, and `onFrame` carries them out. `onLateFrame` then
 * sets layers and place, from the look angle that the soldier worked out in his own frame.
 */
#include "game/player/soldier/payer_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "game/player/mouse_looking.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/smooth_follow2.h"

namespace game {

using namespace engine;

void PayerCamera::OnPlayerSpawn(Object* player) {
    target = player;
    owner = player->get<PlayerControllerMain>();
}

void PayerCamera::onStart() {
    _camera = object().require<Camera>();
    originalFieldOfView = _camera->fieldOfView;
    if (const auto* texture = resources().find<TexturePtr>("GUITextures/reddot"))
        reticule = *texture;
    logView();
}

void PayerCamera::onFrame() {
    constexpr float zoomRate = 5;
    if (std::exchange(canView, false)) swapView();
    if (isZooming) {
        _camera->fieldOfView = lerp(_camera->fieldOfView, finalZoomVal, zoomRate * deltaTime());
        isZooming = _camera->fieldOfView != finalZoomVal;
    }
    // Done in every frame, so it follows the slider as well as the easing. With 60 degrees
    // originally and 20 now, the magnification is 3.
    if (owner) owner->MouseLook->magnification = originalFieldOfView / _camera->fieldOfView;
}

void PayerCamera::swapView() {
    gameView = isFirstPerson() ? GameVIEW::ThirdPersone : GameVIEW::FirstPersone;
    // The follower must rest in first person, or two components would move the same camera.
    smoothFollow->setEnabled(!isFirstPerson());
    logView();
}

void PayerCamera::onLateFrame() {
    if (!canControl || !target) return;
    _camera->cullingMask = isFirstPerson() ? FPV_RenderLayers : TPV_RenderLayers;
    weaponRenderCamera->cullingMask =
        isFirstPerson() ? FPV_WeaponCamera_RenderLayers : TPV_WeaponCamera_RenderLayers;
    if (!isFirstPerson()) return;

    const Quat view = euler(owner->lookAngle, target->eulerAngles().y, 0);
    object().setRotation(view);
    object().setPosition(calcPOS(normalOffset_FPS, view));
}

// `offset.z` points backwards, hence its sign. With no rotation, an offset of (0.1, 1.6, 0.2) puts
// the eye at the target plus (0.1, 1.6, -0.2).
Vec3 PayerCamera::calcPOS(Vec3 offset, Quat rotation) const {
    return target->position() + rotation * Vec3{offset.x, 0, -offset.z} + axis::up * offset.y;
}

void PayerCamera::ZoomInOut(float val) {
    // Before `onStart` there is no camera, and the request is dropped.
    if (!_camera) return;
    isZooming = true;
    finalZoomVal = val;
}

void PayerCamera::ZoomInOutWithSlider(float val) {
    if (_camera) _camera->fieldOfView = val;
}

void PayerCamera::logView() const {
    Log(isFirstPerson() ? "Current view: FirstPersone" : "Current view: ThirdPersone");
}

void PayerCamera::Log(std::string_view text) {
    logInfo("[CAMERA]{}", text);
}

}  // namespace game
