#pragma once

namespace engine {
class Object;
}

namespace game {
class UIController;
}

/// The pieces of the HUD. Each is built under `parent`, starts hidden, and is entered in the HUD's
/// fields.
namespace content {

/// The bars, the clock, the pause button, the consumables, the radar, the pointers at the screen's
/// edge, the shot badge and the danger alert.
void addFrame(engine::Object& parent, game::UIController& hud);
void addDamageOverlays(engine::Object& parent, game::UIController& hud);
void addMessageBanner(engine::Object& parent, game::UIController& hud);
void addIntroOverlay(engine::Object& parent, game::UIController& hud);
void addLoadingOverlay(engine::Object& parent, game::UIController& hud);

void addBriefing(engine::Object& parent, game::UIController& hud);
/// After the layouts and the frame, whose keys it lists.
void addPauseScreen(engine::Object& parent, game::UIController& hud);
void addStorePrompt(engine::Object& parent, game::UIController& hud);
/// The popup, and its button in the frame.
void addGift(engine::Object& parent, game::UIController& hud);
void addContinueOffer(engine::Object& parent, game::UIController& hud);
void addLevelFailed(engine::Object& parent, game::UIController& hud);
void addLevelComplete(engine::Object& parent, game::UIController& hud);

/// Teaches the controls of the kit body's layout, and so lives within it.
void addTutorial(engine::Object& kitLayout);

}  // namespace content
