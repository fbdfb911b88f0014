#pragma once

#include <string>
#include <string_view>

namespace game {

/// The address behind "RateUs", "MoreGames" or "Game1" to "Game3". It is empty while that link is
/// not set, and for any other action.
std::string linkOf(std::string_view action);

/// Any other action does nothing.
void openLinkOf(std::string_view action);

}  // namespace game
