#pragma once

#include "content/models/effects/drift.h"
#include "content/models/palette.h"
#include "content/models/scenery/pieces.h"
#include "engine/math/random.h"
#include "engine/mesh/solids.h"

// Small shapes that several pieces share.
namespace content::scenery {

/// Metres that masonry reaches below y = 0, so that it never floats over uneven ground.
inline constexpr float footing = 0.8f;

/// One centred face that looks along +z.
engine::Shape panel(float width, float height);
/// A box on y = 0, without the base that nobody sees.
engine::Shape slab(engine::Vec3 size, float bevel = 0);
/// The same, reaching down to its footing.
engine::Shape founded(engine::Vec3 size);
/// A square upright of `thickness` on y = 0.
engine::Shape post(float thickness, float height);
/// A four-sided point over a square of `width`.
engine::Shape pyramid(float width, float height);
/// A row of pointed battlements along x.
engine::Shape merlons(float length, float thickness);
/// A doorway's figure with a slightly pointed head, from (width / 2, 0) over to (-width / 2, 0).
engine::Outline archOutline(float width, float height);
/// That figure as a single face that looks along +z.
engine::Shape archPanel(float width, float height);
/// A few bricks where the plaster has come off, just proud of the plane z = 0.
engine::Shape bareBricks(engine::Color plaster, engine::Random& random);
/// Dust splashed up the foot of a wall.
engine::Shape weathered(const engine::Shape& shape);

/// Striped cloth that slopes down from the line y = 0, z = 0 towards +z, with a scalloped hem.
engine::Shape awning(float width, float reach, float drop, engine::Color color);
/// A patterned rug that hangs from y = 0 and looks along +z.
engine::Shape rug(float width, float length, engine::Random& random);
engine::Shape jar(float height, engine::Color color);
engine::Shape tyre(float radius, float width);
/// Embers on y = 0, and the fire that rises from them.
Piece fire(float height);
/// Puffs that set out from `at`.
Motion drifting(engine::Vec3 at, const effects::Drift::Look& look);

engine::Color anyCloth(engine::Random& random);

}  // namespace content::scenery
