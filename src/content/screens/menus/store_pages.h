#pragma once

#include "engine/math/vector.h"

namespace engine {
class Object;
}
namespace game {
class StoreUIController;
}

namespace content::menus {

inline constexpr engine::Vec2 storePageSize{1400, 760};

/// Each fills a widget of `storePageSize`, and wires it to `store`.
void fillMediPackPage(engine::Object& page, game::StoreUIController& store);
void fillArmourPage(engine::Object& page, game::StoreUIController& store);
void fillMissilePage(engine::Object& page, game::StoreUIController& store);
void fillAirStrikePage(engine::Object& page, game::StoreUIController& store);
void fillFreeCoinPage(engine::Object& page, game::StoreUIController& store);

}  // namespace content::menus
