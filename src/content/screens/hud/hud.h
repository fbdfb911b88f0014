#pragma once

namespace engine {
class Scene;
}

namespace game {
class AllGameControllers;
class UIController;
}  // namespace game

namespace content {

/// Everything that is drawn over a level: readouts, each rig's controls, screens and popups.
game::UIController& addHud(engine::Scene& scene, game::AllGameControllers& rigs);

}  // namespace content
