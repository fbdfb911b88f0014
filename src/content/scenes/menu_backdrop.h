#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The scenery that the menus stand over, and the main camera that drifts across it.
void addMenuBackdrop(engine::Scene& scene);

}  // namespace content
