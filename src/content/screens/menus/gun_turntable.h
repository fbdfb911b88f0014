#pragma once

#include "engine/mesh/shape.h"
#include "game/menus/menu_support.h"

namespace content::menus {

/// A gun as the store lays it out, with its length along z.
engine::Shape displayShape(int gunId);

/// Has `view`, a widget, show a turning gun. Returns the first `gunCount` weapons' models, all
/// hidden, for the store to show one at a time.
game::ObjectList addGunTurntable(engine::Object& view, int gunCount);

}  // namespace content::menus
