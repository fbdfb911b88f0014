#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {
class RewardpopupUIController;
class UIPopUpManager;
}  // namespace game

namespace content {

/// The templates of the rising text, the congratulation window and the not-enough-cash panel.
void definePopUpResources();

/// For any scene. It has a canvas of its own, over the screens.
game::UIPopUpManager& addPopUpService(engine::Scene& scene);

/// Covers `parent`, and starts hidden. Cash and coins fly to the top right corner.
game::RewardpopupUIController& addRewardPopUp(engine::Object& parent);

}  // namespace content
