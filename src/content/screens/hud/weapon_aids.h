#pragma once

namespace engine {
class Object;
}
namespace game {
class UIController;
class weaponselector;
}  // namespace game

namespace content {

/// The scope's zoom slider and the reload dial.
void addWeaponAids(engine::Object& layout, game::weaponselector& inventory);

/// The button that sells rounds for the current weapon. It starts hidden.
engine::Object& addAmmunitionOffer(engine::Object& layout, game::UIController& hud);

}  // namespace content
