#pragma once

#include "content/models/scenery/parts.h"

// Small shapes that the industrial pieces share.
namespace content::scenery {

/// Upright stripes that suggest corrugated sheet, standing on y = 0 and looking along +z.
engine::Shape ribs(float width, float height, float pitch);
/// A handrail on posts, along a line on the floor.
engine::Shape railing(engine::Vec3 from, engine::Vec3 to);
/// Its top bar alone, which stops a walker but hardly a shot.
engine::Shape handrail(engine::Vec3 from, engine::Vec3 to);
/// Upright, in the plane z = 0.
engine::Shape ladder(float height);
/// A square, braced tower that narrows from `base` to `top` metres across. Only its legs block.
Piece lattice(float base, float top, float height, int bays, engine::Color color);
/// A hoop round the y axis, open at both ends, from `low` to `high`.
engine::Shape hoop(float radius, float low, float high, int sides);
/// A framed pane, centred, that looks along +z.
engine::Shape glazing(float width, float height);
/// Slanting stripes on a centred board that looks along +z.
engine::Shape chevrons(float width, float height);
/// A number of `height` in stencilled strokes, centred, that looks along +z.
engine::Shape stencil(int number, float height);

}  // namespace content::scenery
