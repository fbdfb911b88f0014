#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The menu scene: the game's title over the live backdrop, and the menu's music.
void buildMainMenu(engine::Scene& scene);

}  // namespace content
