/*
 * Adds a second camera that clears depth but keeps the colours, so the weapons are drawn over the
 * finished picture and a wall close by cannot cut into them.
 */
#include "content/templates/rigs/weapon_camera.h"

#include "content/models/weapons/weapon_models.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"

namespace content {

using namespace engine;

Camera& addWeaponCamera(Object& view) {
    auto& camera = view.addChild("WeaponCamera").add<Camera>();
    camera.fieldOfView = weapons::hipFieldOfView;
    camera.nearClip = weapons::nearClip;
    camera.farClip = 20;
    camera.depth = 1;
    camera.clear = Clear::depthOnly;
    camera.cullingMask = game::mask::weaponView;
    return camera;
}

}  // namespace content
