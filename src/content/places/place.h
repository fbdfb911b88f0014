#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/places/terrain.h"

namespace engine {
class Object;
}

// A place is a stretch of country with its scenery, colliders and light, laid out in the file
// data/places/NAME.json. Bad data is an `engine::Error` that names the file and the field.
namespace content {

std::vector<std::string> placeNames();

/// A place's land, without building the place: `terrainOf(name).groundAt({x, z})`.
const Terrain& terrainOf(std::string_view place);

/// Builds a place as a new root object of that name.
engine::Object& buildPlace(std::string_view place);

/// Stands a list of layout entries on a place's ground, as a level does with props of its own.
/// `parent` must be at the origin.
void addScenery(engine::Object& parent, std::string_view place, const engine::DataNode& entries);

}  // namespace content
