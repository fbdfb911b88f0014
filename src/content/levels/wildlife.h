#pragma once

#include "content/levels/level_site.h"

namespace game {
class LevelOrganiser;
}

namespace content {

/// Reads the "animals" of a level's locations, with the values of their kinds in data/animals.json,
/// and has each appear when its location is entered. A level with animals gets a navigation mesh
/// over its "range". The locations must already be in `level`.
void addWildlife(const engine::DataNode& file, const LevelSite& site, game::LevelOrganiser& level);

}  // namespace content
