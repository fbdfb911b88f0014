#pragma once

#include "game/menus/menu_support.h"

namespace content::menus {

/// Has `view`, a widget, show a turning gun. Returns the first `gunCount` weapons' models, all
/// hidden, for the store to show one at a time.
game::ObjectList addGunTurntable(engine::Object& view, int gunCount);

}  // namespace content::menus
