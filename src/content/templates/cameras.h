#pragma once

#include "engine/math/vector.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace content {

/// Makes `view` the player's eye and ear. It shows his body, and no first-person weapon.
engine::Camera& addMainCamera(engine::Object& view);

/// The main camera of a first-person rig, below a child of `head` that hits shake.
engine::Camera& addFirstPersonCamera(engine::Object& head, engine::Vec3 place, float fieldOfView);

/// A child of the main camera's object, which draws the first-person weapons over its picture.
engine::Camera& addWeaponCamera(engine::Object& view);

}  // namespace content
