#pragma once

#include <vector>

#include "content/models/animals/species.h"
#include "engine/anim/state_machine.h"

namespace content {
struct GallerySheet;
}

namespace content::animals {

/// All that the animals of one species share. It is made on first use.
struct Model {
    Anatomy body;
    Skeleton skeleton;
    engine::MeshPtr mesh;
    std::vector<engine::ClipPtr> clips;
    engine::StateMachinePtr machine;
};

const Model& modelOf(Species species);

/// Adds the bones below `root`, and the one renderer that draws the animal.
void addModel(engine::Object& root, Species species);

std::vector<GallerySheet> sheets();

}  // namespace content::animals
