#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace drive {

/// Each visible label, on one line.
std::vector<std::string> visibleTexts();

/// Whether a visible label has `text`, or an active object or a loaded scene has that name.
bool isPresent(std::string_view text);

/// Where to touch the control that has `text` as its name, as a label or as part of one.
/// One that is missing or covered is an `Error`.
engine::Vec2 touchPointOf(std::string_view text);
/// The same, but none when the control is missing or covered.
std::optional<engine::Vec2> openTouchPointOf(std::string_view text);

}  // namespace drive
