#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace content {

/// Gives a widget that is placed for fingers a second place, `byKeys`, which it takes while the
/// player uses the mouse and keys.
void placeForKeys(engine::Object& widget, const engine::Placement& byKeys);

/// Makes `layout` see-through while the player uses the mouse and keys.
void fadeForKeys(engine::Object& layout);

/// The place of hint number `index`, from 0, in a small row along the bottom left.
engine::Placement keyHint(int index);

/// As `bindVirtualButton`, but the shortest press holds the button for `atLeast` seconds, so that
/// it is not lost on a weapon that is busy for a moment.
void bindLingeringButton(engine::Control& control, std::string name, float atLeast);

}  // namespace content
