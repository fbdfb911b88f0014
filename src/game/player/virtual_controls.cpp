/*
 * Lets one name stand for a button or an axis, whichever the control feeds.
 */
#include "game/player/virtual_controls.h"

#include "engine/input/virtual_input.h"

namespace game::control {

bool pulled(const char* name) {
    return engine::virtualInput().held(name) || engine::virtualInput().axis(name) > 0.1f;
}

}  // namespace game::control
