#pragma once

#include "content/models/animals/species.h"
#include "engine/scene/template.h"
#include "game/enemies/animals/common_animal_model.h"

namespace content {

/// One animal as a level places it.
struct AnimalSpec {
    animals::Species species;
    game::AnimalModelMeta meta;
    float health = 100;
    engine::Vec3 firstDestination;
};

/// Spawn it as a root, in a scene with a navigation mesh.
engine::Template animalTemplate(const AnimalSpec& spec);

}  // namespace content
