#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// The corners of a flat figure that does not cross itself, in either direction. May be concave.
using Outline = std::vector<Vec2>;

/// A line through space.
using Polyline = std::vector<Vec3>;

/// Centred, and turned so that it rests on a side.
Outline circleOutline(float radius, int sides);
/// Centred, with `chamfer` metres cut off each corner.
Outline rectangleOutline(Vec2 size, float chamfer = 0);
/// Points along a circle, both ends included. Degrees run from x towards y.
Outline arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments);

/// Every side moved inwards by `distance`, which must be small against the figure's details.
Outline inset(const Outline& outline, float distance);
/// Positive when the corners run from x towards y.
float signedArea(const Outline& outline);
/// Triangles that cover the figure, as corner numbers, wound as the outline is.
std::vector<std::array<int, 3>> triangulate(const Outline& outline);

/// A hanging line whose middle is `sag` metres below the straight one.
Polyline sagging(Vec3 from, Vec3 to, float sag, int segments = 6);

}  // namespace engine
