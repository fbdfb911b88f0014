#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The title card, which reads the missions and then opens the menu.
void buildSplash(engine::Scene& scene);

/// The same card, with the progress and the one button of the data-file updater.
void buildUpdater(engine::Scene& scene);

}  // namespace content
