#pragma once

#include <optional>

#include "engine/platform/data_node.h"

namespace engine {
class Object;
}
namespace game {
class LevelOrganiser;
}

// Levels are files in data/levels; docs/levels.md describes them. Bad data is an `engine::Error`
// that names the file and the field.
namespace content {

/// Nothing for a level that the campaign does not have.
std::optional<engine::DataNode> levelFile(int mission, int level);

/// Builds a level's organiser, with its spawn points and paths, as an inactive child of `parent`.
game::LevelOrganiser& buildLevel(engine::Object& parent, const engine::DataNode& file);

}  // namespace content
