#pragma once

#include "engine/ui/widget.h"

namespace content {

/// The game's emblem, name and motto, one above another, in a rectangle of this size.
inline constexpr engine::Vec2 gameTitleSize{1200, 470};
engine::Object& addGameTitle(engine::Object& parent, const engine::Placement& place);

/// Makes `root` a canvas filled by the desert at dusk, with the title in its sky. The lowest 130
/// units are dark, for a bar and a line of text.
engine::Object& buildTitleCard(engine::Object& root);

}  // namespace content
