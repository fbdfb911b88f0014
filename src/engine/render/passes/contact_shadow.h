#pragma once

#include "engine/render/effect_source.h"
#include "engine/render/passes/moving_mesh.h"
#include "engine/render/passes/scenery.h"

namespace engine::passes {

/// The space in which the contact shadow of `mesh` can lie.
Bounds contactShadowReach(const MovingMesh& mesh);

/// Adds the soft patch of shade on the scenery under `mesh`. It leans away from the sun, and
/// fades as the mesh rises.
void addContactShadow(EffectBatch& batch, const MovingMesh& mesh, const Scenery& scenery,
                      const Atmosphere& atmosphere);

}  // namespace engine::passes
