#pragma once

#include "content/levels/level_site.h"

namespace game {
class LevelOrganiser;
}

namespace content {

/// Gives the level's last location so far the "path" or the "circuit" of its entry, which the
/// rig takes once that location is entered.
void readRide(const engine::DataNode& location, const LevelSite& site, game::LevelOrganiser& level);

}  // namespace content
