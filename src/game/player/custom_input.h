#pragma once

#include "engine/input/key.h"

namespace game {

/// A record of keyboard bindings for the weapon-slot soldier.
struct CustomInput {
    engine::Key KEY_BROWSE_WEAPONS = engine::Key::none;
    engine::Key KEY_TOGGLE_RUN_WALK = engine::Key::none;
    engine::Key KEY_RELOAD = engine::Key::none;
    engine::Key KEY_TRY_ATTACK = engine::Key::none;
    engine::Key KEY_TOGGLE_VIEW = engine::Key::none;
};

}  // namespace game
