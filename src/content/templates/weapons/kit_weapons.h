#pragma once

#include "engine/scene/object.h"

namespace engine {
class Camera;
}
namespace game {
class raycastfire;
class ViewKick;
}  // namespace game

namespace content {

/// The parts of the first-person rig that its weapons share.
struct WeaponMount {
    engine::Object& player;
    engine::Object& holder;  ///< The parent of every weapon and hand.
    engine::Camera& camera;
    game::raycastfire& firer;
    game::ViewKick& kick;
};

/// Adds the inventory and the two hands. Each weapon is built when the inventory first needs it.
void addKitWeapons(const WeaponMount& mount);

}  // namespace content
