#pragma once

#include "engine/mesh/shape.h"
#include "engine/scene/template.h"

// What the first-person weapons launch, place and throw. All point along z.
namespace content {

engine::Template launchedRocket();
/// A small, fast rocket, whose blast takes only what stands beside its mark.
engine::Template explosiveSlug();
engine::Template pulse();
/// An arrow or a bolt of that shape. Its camera shows its flight in a window above the sights.
engine::Template flyingArrow(const engine::Shape& shape);
engine::Template placedBomb();
engine::Template thrownBottle();

}  // namespace content
