#pragma once

#include <vector>

#include "game/economy/gun_model.h"

namespace engine {
class DataNode;
}

namespace game {

/// The guns of a catalogue in the form of data/guns.json. A step that would not help the player,
/// like any other fault, is an `Error` that names the field.
std::vector<GunModel> readGunCatalogue(const engine::DataNode& file);

}  // namespace game
