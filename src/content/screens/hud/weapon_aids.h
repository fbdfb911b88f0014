#pragma once

namespace engine {
class Object;
}
namespace game {
class UIController;
class weaponselector;
}  // namespace game

namespace content {

/// The scope's zoom slider and the reload dial. They also hide the plate of the ammunition
/// count while a weapon has none.
void addWeaponAids(engine::Object& layout, game::weaponselector& inventory);

/// The button that sells rounds for the current weapon. It shows while that has no reserve.
void addAmmunitionOffer(engine::Object& layout, game::UIController& hud);

}  // namespace content
