#pragma once

#include "content/screens/kit/buttons.h"

namespace game {
class AllGameControllers;
class UIController;
}  // namespace game

namespace content {

/// Builds each rig's controls over the whole of `parent`, hidden, and lists them in the HUD.
/// The frame takes the top 300 units at the left, the top 130 in the middle, and the top 400 at
/// the right; it lies over the layouts, and has the keys Escape, H, B and T, and F for a gift.
void addLayouts(engine::Object& parent, game::UIController& hud, game::AllGameControllers& rigs);

/// A button named "Missile", with its count, for the layout of a rig that has a launcher.
engine::Button& addMissileButton(engine::Object& layout, game::UIController& hud,
                                 const engine::Placement& place, engine::Key key);

}  // namespace content
