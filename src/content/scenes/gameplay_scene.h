#pragma once

#include "engine/platform/data_node.h"

namespace engine {
class Scene;
}

namespace content {

/// "GamePlayFPSMain", for the mission and level that are selected in the hub.
void buildSelectedLevel(engine::Scene& scene);

/// The same, with `file` standing in for that level's.
void buildGameplayScene(engine::Scene& scene, const engine::DataNode& file);

}  // namespace content
