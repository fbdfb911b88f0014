#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace drive {

/// What is unfair or silly in the level that is open: enemies that appear inside scenery or above
/// the ground, paths through walls, and later waves that appear in plain view of the start.
/// Its scenery must stand, as it does by the briefing.
std::vector<std::string> surveyLevel();

/// From now on, while the level lasts, logs an error for each enemy or animal that appears in
/// sight of the player, inside scenery or off the ground. One who comes out from under a roof has
/// come through a door.
void watchArrivals();

/// Where, within `radius` of `near`, one could stand unseen by anyone standing at `watchers`,
/// nearest first, or where one would come out from under a roof. A watcher whose height is 0 stands
/// on whatever is there.
std::vector<engine::Vec3> hideouts(engine::Vec2 near, float radius,
                                   const std::vector<engine::Vec3>& watchers, float reach);

/// Metres within which a newcomer in the open catches the eye: a figure is then still about ten
/// pixels tall, and a machine twice that.
inline constexpr float figureNoticedWithin = 120;
inline constexpr float machineNoticedWithin = 200;

}  // namespace drive
