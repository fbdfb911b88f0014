#pragma once

namespace engine {
class Object;
}
namespace game {
class UIController;
}

namespace content {

/// Fills a full-screen widget with the controls and readouts of the first-person rig `rigRoot`.
/// They are sized for thumbs, and shrink to key hints while the mouse and keys are in use.
void fillKitLayout(engine::Object& layout, engine::Object& rigRoot);
/// Adds what only a level has to that: the way for its HUD to hand out ammunition.
void addKitSupplies(engine::Object& layout, engine::Object& rigRoot, game::UIController& hud);

}  // namespace content
