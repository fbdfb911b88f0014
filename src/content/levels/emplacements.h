#pragma once

#include "content/levels/roster.h"

namespace game {
class LevelOrganiser;
}

namespace content {

/// Gives the level's last location so far the "emplacements" of its entry, as objectives, and its
/// "spotter". Neither appears until that location is current and the briefing has closed.
void readEmplacements(const engine::DataNode& location, const LevelSite& site, const Roster& roster,
                      game::LevelOrganiser& level);

}  // namespace content
