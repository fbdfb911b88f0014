#pragma once

#include "engine/render/effect_source.h"
#include "engine/render/passes/mover.h"
#include "engine/render/passes/scenery.h"

namespace engine::passes {

/// The space in which the contact shadow of `mover` can lie.
Bounds contactShadowReach(const Mover& mover);

/// Adds the soft patch of shade on the scenery under `mover`. It leans away from the sun, and
/// fades as the mover rises.
void addContactShadow(EffectBatch& batch, const Mover& mover, const Scenery& scenery,
                      const Atmosphere& atmosphere);

}  // namespace engine::passes
