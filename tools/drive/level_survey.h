#pragma once

#include <string>
#include <vector>

namespace drive {

/// What is unfair or silly in the level that is open: enemies that appear inside scenery or above
/// the ground, paths through walls, and later waves that appear in plain view of the start.
/// Its scenery must stand, as it does by the briefing.
std::vector<std::string> surveyLevel();

}  // namespace drive
