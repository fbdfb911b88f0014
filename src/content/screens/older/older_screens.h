#pragma once

namespace engine {
class Object;
}
namespace game {
class WeaponSwitcher;
class store;
}  // namespace game

namespace content {

/// Adds the older store to `canvas`, with the panel that shields what is under it and takes the
/// back key. In a level that panel starts hidden, and showing it opens the store.
game::store& addLegacyStore(engine::Object& canvas, bool inLevel);

/// Fills `canvas` with the older controls of a vehicle, and the store behind them.
game::WeaponSwitcher& addVehiclePanel(engine::Object& canvas);

}  // namespace content
