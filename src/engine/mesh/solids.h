#pragma once

#include "engine/mesh/outline.h"
#include "engine/mesh/shape.h"

// The solids that models are made of. All are white, closed and face outwards, whichever way
// their outlines run. A bevel is in metres.
namespace engine {

/// Centred on the origin. 12 triangles, or 44 with a bevel.
Shape box(Vec3 size, float bevel = 0);
/// A box between two opposite corners.
Shape boxBetween(Vec3 corner, Vec3 opposite, float bevel = 0);
/// A centred box whose top is `topSize` (x, z) and lies `topShift` off centre.
Shape taperedBox(Vec3 size, Vec2 topSize, float bevel = 0, Vec2 topShift = {});

/// A front view (x, y), given depth along z and centred on z = 0.
Shape extrude(const Outline& front, float depth, float bevel = 0);
/// A side view (z forward, y up), given width along x and centred on x = 0.
Shape extrudeSide(const Outline& side, float width, float bevel = 0);
/// A plan (x, z), raised from y = 0.
Shape extrudeUp(const Outline& plan, float height, float bevel = 0);

/// A profile of (radius, y) points spun round the y axis. Its ends are capped, unless the last
/// point repeats the first, which makes a ring such as a tyre.
Shape lathe(const Outline& profile, int sides = 8);
/// Centred, along y.
Shape cylinder(float radius, float height, int sides = 8, float bevel = 0);
/// Stands on y = 0.
Shape cone(float radius, float height, int sides = 8);
Shape dome(float radius, float height, int sides = 10);
/// Centred.
Shape ellipsoid(Vec3 radii, int sides = 8);
inline Shape sphere(float radius, int sides = 8) {
    return ellipsoid(Vec3{radius}, sides);
}
/// A centred, irregular lump of about `size`. Each seed gives another.
Shape rock(Vec3 size, int seed, int sides = 6);

Shape rod(Vec3 from, Vec3 to, float radius, int sides = 6);
Shape taperedRod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
/// A bar whose `section` is (width, height). An upright one has its width along x.
Shape beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
Shape tube(const Polyline& line, float radius, int sides = 6);
/// With one radius for each point of the line.
Shape taperedTube(const Polyline& line, const std::vector<float>& radii, int sides = 6);

/// A skin over rings that have equally many points, capped at both ends.
Shape loft(const std::vector<Polyline>& rings);

/// A cross-section of a body, limb or hull.
struct Section {
    Vec3 centre;
    Vec2 size;           ///< Full width (x), and full extent on the other axis across the loft.
    float round = 0.6f;  ///< 0 is a rectangle, 0.6 a regular octagon, 1 a diamond.
};

/// Lofts eight-sided sections that follow each other along z (hulls, animals) or y (torsos, limbs).
Shape loftAlongZ(const std::vector<Section>& sections);
Shape loftAlongY(const std::vector<Section>& sections);

/// An open sheet of `columns` by `rows` quads. `point` is asked for (u, v) in 0..1; with u along x
/// and v along z the sheet faces up.
Shape sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point);
/// An open, centred sheet of triangles over `size` (x, z), with `height` asked at each corner.
Shape heightField(Vec2 size, int columns, int rows, const std::function<float(Vec2)>& height);

}  // namespace engine
