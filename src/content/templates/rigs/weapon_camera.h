#pragma once

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace content {

/// A child of the main camera's object, which draws the first-person weapons over its picture.
engine::Camera& addWeaponCamera(engine::Object& view);

}  // namespace content
