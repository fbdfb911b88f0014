#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content {

/// Stands one of each prop in the test yard. The creature and the older soldier come out when a
/// player first stands at `start`.
void addTestProps(engine::Scene& scene, const engine::Object& start);

/// Adds a button to `panel` that swaps it, and the onlooker's camera, for the first-person rig
/// with every weapon, at `start`. The back key swaps them back.
void addTestPlayer(engine::Scene& scene, engine::Object& panel, engine::Object& camera,
                   const engine::Object& start);

}  // namespace content
