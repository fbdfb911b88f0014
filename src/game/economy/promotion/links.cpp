/*
 * Maps the action name of a button to an address, either to hand it back or to open it. `findLink`
 * keeps an unknown action apart from a known one; `linkOf` merges the two cases into an empty
 * string where there is no address.
 */
#include "game/economy/promotion/links.h"

#include <optional>

#include "engine/platform/application.h"
#include "game/core/constants.h"

namespace game {

namespace {

std::optional<std::string> findLink(std::string_view action) {
    // Names match exactly, so "rateus" is unknown.
    if (action == "RateUs") return Constants::RATE_US_LINK();
    if (action == "MoreGames") return Constants::MORE_GAMES_LINK();
    if (action == "Game1") return Constants::HOT_GAME_LINK1();
    if (action == "Game2") return Constants::HOT_GAME_LINK2();
    if (action == "Game3") return Constants::HOT_GAME_LINK3();
    return std::nullopt;
}

}  // namespace

std::string linkOf(std::string_view action) {
    return findLink(action).value_or("");
}

void openLinkOf(std::string_view action) {
    if (const auto link = findLink(action)) engine::application().openLink(*link);
}

}  // namespace game
