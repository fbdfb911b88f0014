#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content {

/// Sent to the models' root, it fires one of each kind of test bullet at a target.
inline constexpr char testShotMessage[] = "TestShot";

/// What stands in front of the workbench's camera. The child "Tilted" is for a slider to turn.
engine::Object& addWorkbenchModels(engine::Scene& scene);

}  // namespace content
