#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace content {

/// Gives a widget that is placed for fingers a second place, `byKeys`, which it takes at `scale`
/// while the player uses the mouse and keys. Only then does it show its key caps.
void placeForKeys(engine::Object& widget, const engine::Placement& byKeys, float scale = 0.8f);

/// Makes `layout` see-through while the player uses the mouse and keys.
void fadeForKeys(engine::Object& layout);

/// The place of hint number `index`, from 0, in two small rows at the bottom left.
engine::Placement keyHint(int index);

/// As `bindVirtualButton`, but the shortest press holds the button for `atLeast` seconds, so that
/// it is not lost on a weapon that is busy for a moment.
void bindLingeringButton(engine::Control& control, std::string name, float atLeast);

}  // namespace content
