/*
 * Builds the player's cameras: one main camera that also hears, and a second that draws the
 * weapons on top of its picture.
 */
#include "content/templates/cameras.h"

#include "content/models/weapons/weapon_models.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"
#include "game/player/camera_shake.h"

namespace content {

using namespace engine;

Camera& addMainCamera(Object& view) {
    view.tag = Camera::mainTag;
    view.add<AudioListener>();
    auto& camera = view.add<Camera>();
    camera.cullingMask = game::mask::thirdPersonView;
    return camera;
}

Camera& addFirstPersonCamera(Object& head, Vec3 place, float fieldOfView) {
    Object& shake = head.addChild("Shake", place);
    shake.add<game::CameraShake>();
    Camera& camera = addMainCamera(shake.addChild("MainCamera"));
    camera.fieldOfView = fieldOfView;
    camera.nearClip = 0.15f;
    // Replaces the third-person mask that addMainCamera has just set, so it must come after that
    // call.
    camera.cullingMask = game::mask::firstPersonView;
    return camera;
}

Camera& addWeaponCamera(Object& view) {
    auto& camera = view.addChild("WeaponCamera").add<Camera>();
    camera.fieldOfView = weapons::hipFieldOfView;
    camera.nearClip = weapons::nearClip;
    camera.farClip = 20;
    camera.depth = 1;
    // Clearing depth but not colour keeps the main picture, and lets no wall drawn in it hide the
    // weapon.
    camera.clear = Clear::depthOnly;
    camera.cullingMask = game::mask::weaponView;
    return camera;
}

}  // namespace content
