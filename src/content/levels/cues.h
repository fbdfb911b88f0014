#pragma once

#include <functional>

namespace game {
class LevelOrganiser;
}

// The two moments of a location at which a level file has things happen. Locations count from 1.
namespace content {

/// Calls `action` as `location` becomes the current one: for the first, behind the loading screen.
void whenEntered(game::LevelOrganiser& level, int location, std::function<void()> action);

/// Calls `action` in the first frame of play in which `location` is the current one.
void whenPlayed(game::LevelOrganiser& level, int location, std::function<void()> action);

}  // namespace content
