/*
 * Builds solids by joining a row of rings with walls and closing the ends. Boxes, extrusions,
 * lathed forms and tubes differ in how they lay out their rings, and all end in loft. Rings may
 * shrink to a point or coincide, because addFace drops repeated corners and faces that collapse.
 * Builders need not care which way their rings run either, since loft turns the result outwards by
 * the sign of its volume. Sheets and height fields are open surfaces and skip loft.
 */
#include "engine/mesh/solids.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/error.h"

namespace engine {
namespace {

/// An outline laid in the plane of two axes.
Polyline ringOf(const Outline& outline, Vec3 centre, Vec3 xAxis, Vec3 yAxis) {
    Polyline ring;
    ring.reserve(outline.size());
    for (Vec2 point : outline) ring.push_back(centre + xAxis * point.x + yAxis * point.y);
    return ring;
}

Polyline ringAtDepth(const Outline& outline, float z) {
    return ringOf(outline, {0, 0, z}, axis::right, axis::up);
}

/// The ring as seen along the axis that it is flattest in.
Outline flatView(const Polyline& ring) {
    Vec3 area;
    for (std::size_t i = 2; i < ring.size(); ++i) {
        // Adds up to twice the ring's area vector, whose largest part names the axis to drop. A
        // level ring drops y and keeps z and x.
        area += cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    }
    area = glm::abs(area);
    const int dropped = area.x > area.y && area.x > area.z ? 0 : area.y > area.z ? 1 : 2;
    Outline view;
    // One point for each ring point, in the same order, so that corner numbers from triangulate
    // also fit the ring.
    for (Vec3 point : ring) view.push_back({point[(dropped + 1) % 3], point[(dropped + 2) % 3]});
    return view;
}

void addCap(Shape& shape, Polyline ring) {
    // An octagon with nothing cut off comes down to its four corners here, and a ring that is all
    // one point to a single corner, which gives no cap.
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    // Both halves face the same way, so the diagonal from corner 0 to corner 2 lies inside the
    // figure. That is the diagonal along which a quad is later split into triangles.
    if (ring.size() == 4 && dot(cross(ring[1] - ring[0], ring[2] - ring[0]),
                                cross(ring[2] - ring[0], ring[3] - ring[0])) > 0) {
        shape.addFace({ring[0], ring[1], ring[2], ring[3]});
        return;
    }
    for (const auto [a, b, c] : triangulate(flatView(ring))) {
        shape.addFace({ring[a], ring[b], ring[c]});
    }
}

/// Eight corners, doubled where nothing is cut off, so that any two such outlines can be lofted.
Outline octagon(Vec2 size, Vec2 cut) {
    const Vec2 out = size / 2.0f, in = out - cut;
    return {{in.x, -out.y}, {out.x, -in.y}, {out.x, in.y},   {in.x, out.y},
            {-in.x, out.y}, {-out.x, in.y}, {-out.x, -in.y}, {-in.x, -out.y}};
}

Shape loftSections(const std::vector<Section>& sections, Vec3 secondAxis) {
    std::vector<Polyline> rings;
    rings.reserve(sections.size());
    for (const auto& [centre, size, round] : sections) {
        // A round of 0 leaves a rectangle, and 1 cuts half of each side, which leaves a diamond.
        rings.push_back(
            ringOf(octagon(size, size * round / 2.0f), centre, axis::right, secondAxis));
    }
    return loft(rings);
}

/// Turns z along `direction`, keeping x level.
Quat alongLine(Vec3 direction) {
    // Within about 2.6 degrees of vertical, up no longer gives a steady sideways axis, so forward
    // takes its place.
    const bool upright = std::abs(normalized(direction).y) > 0.999f;
    return lookRotation(direction, upright ? axis::forward : axis::up);
}

/// A quarter or half of an ellipse from its top down, as a lathe profile.
Outline roundProfile(Vec2 radii, float toDegrees, int segments) {
    Outline profile = arc({}, 1, 90, toDegrees, std::max(segments, 2));
    // The cosine of 90 degrees is not quite 0 in float. Snapping it makes the ring at the pole a
    // true point, whose quads become triangles and whose cap vanishes.
    for (Vec2& point : profile) point = Vec2{point.x < 1e-4f ? 0 : point.x, point.y} * radii;
    return profile;
}

}  // namespace

Shape loft(const std::vector<Polyline>& rings) {
    if (rings.size() < 2) throw Error("a loft needs at least two rings");
    const std::size_t count = rings[0].size();
    Shape shape;
    // Room for the walls and both caps.
    shape.faces.reserve((rings.size() + 1) * count);
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Polyline &low = rings[level - 1], &high = rings[level];
        if (high.size() != count) throw Error("the rings of a loft need equally many points");
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            // Both wall and cap winding follow from the ring order, so the whole shape is
            // consistently right or consistently inside out.
            shape.addFace({low[i], low[next], high[next], high[i]});
        }
    }
    // Equal first and last rings close the loft on itself, as in a hoop, and there is no end to
    // cap.
    if (rings.front() != rings.back()) {
        // Reversed, so that this cap looks away from the other one.
        addCap(shape, {rings.front().rbegin(), rings.front().rend()});
        addCap(shape, rings.back());
    }
    // Rings given in the opposite order, such as a profile from the top down, come out inside out.
    // A single flip puts every face right.
    if (shape.volume() < 0) return shape.insideOut();
    return shape;
}

Shape loftAlongZ(const std::vector<Section>& sections) {
    return loftSections(sections, axis::up);
}

Shape loftAlongY(const std::vector<Section>& sections) {
    return loftSections(sections, axis::forward);
}

Shape box(Vec3 size, float bevel) {
    // Stays under half of the thinnest side so that the end faces keep some area: a side of 0.1
    // allows 0.049.
    bevel = std::min({bevel, size.x * 0.49f, size.y * 0.49f, size.z * 0.49f});
    if (bevel <= 0) return extrude(rectangleOutline(Vec2{size}), size.z);
    const Outline rim = octagon(Vec2{size}, Vec2{bevel});
    // Smaller by the bevel on each side, with its corners doubled: eight points to match the rim.
    // Each doubled corner turns a wall quad into the small triangle at the box's corner.
    const Outline end = octagon(Vec2{size} - 2 * bevel, {});
    const float z = size.z / 2;
    return loft({ringAtDepth(end, -z), ringAtDepth(rim, bevel - z), ringAtDepth(rim, z - bevel),
                 ringAtDepth(end, z)});
}

Shape boxBetween(Vec3 corner, Vec3 opposite, float bevel) {
    // The corners may be any two opposite ones, in either order.
    return box(glm::abs(opposite - corner), bevel).moved((corner + opposite) / 2.0f);
}

Shape taperedBox(Vec3 size, Vec2 topSize, float bevel, Vec2 topShift) {
    const Vec2 topScale = topSize / Vec2{size.x, size.z};
    return box(size, bevel).warped([=](Vec3 at) {
        // Runs from 0 at the bottom to 1 at the top, as the box is centred. With a top half as
        // wide, a corner at mid height is scaled by 0.75.
        const float rise = at.y / size.y + 0.5f;
        const Vec2 plan = Vec2{at.x, at.z} * lerp(Vec2{1}, topScale, rise) + topShift * rise;
        return Vec3{plan.x, at.y, plan.y};
    });
}

Shape extrude(const Outline& front, float depth, float bevel) {
    const float z = depth / 2;
    if (bevel <= 0) return loft({ringAtDepth(front, -z), ringAtDepth(front, z)});
    // At the limit the two middle rings coincide, and the walls between them are dropped.
    bevel = std::min(bevel, z);
    const Outline end = inset(front, bevel);
    return loft({ringAtDepth(end, -z), ringAtDepth(front, bevel - z), ringAtDepth(front, z - bevel),
                 ringAtDepth(end, z)});
}

Shape extrudeSide(const Outline& side, float width, float bevel) {
    // A quarter turn about y and not a reflection, so the winding holds. The outline's x runs
    // along z, and the width along x.
    return extrude(side, width, bevel).warped([](Vec3 at) { return Vec3{-at.z, at.y, at.x}; });
}

Shape extrudeUp(const Outline& plan, float height, float bevel) {
    return extrude(plan, height, bevel).warped([=](Vec3 at) {
        // Lays the plan flat with its y along z and its base at y = 0: depths from -height / 2 to
        // height / 2 become height to 0. This too is a rotation, so the faces still look outwards.
        return Vec3{at.x, height / 2 - at.z, at.y};
    });
}

Shape lathe(const Outline& profile, int sides) {
    const Outline circle = circleOutline(1, sides);
    std::vector<Polyline> rings;
    for (Vec2 point : profile) {
        // A profile point is a radius and a height. A radius of 0 shrinks the ring to a point on
        // the axis.
        rings.push_back(
            ringOf(circle, {0, point.y, 0}, axis::right * point.x, axis::forward * point.x));
    }
    return loft(rings);
}

Shape cylinder(float radius, float height, int sides, float bevel) {
    const float y = height / 2, end = radius - bevel;
    // Without a bevel the outer pairs of rings coincide, and no face is made between them.
    return lathe({{end, -y}, {radius, bevel - y}, {radius, y - bevel}, {end, y}}, sides);
}

Shape cone(float radius, float height, int sides) {
    return lathe({{radius, 0}, {0, height}}, sides);
}

Shape dome(float radius, float height, int sides) {
    // The profile stops level with the centre, so the last ring is capped as a flat base at y = 0.
    return lathe(roundProfile({radius, height}, 0, sides / 3), sides);
}

Shape ellipsoid(Vec3 radii, int sides) {
    // Turned as a unit ball and stretched afterwards, which lets the three radii differ.
    return lathe(roundProfile({1, 1}, -90, (sides + 1) / 2), sides).scaled(radii);
}

Shape rock(Vec3 size, int seed, int sides) {
    const Shape lump =
        lathe({{0.36f, -0.5f}, {0.52f, -0.15f}, {0.44f, 0.25f}, {0.2f, 0.48f}}, sides);
    Shape faceted;  // Jitter twists quads, so each becomes two facets.
    // Jittered before scaling, so the roughness follows the size: at a width of 2, corners move by
    // up to 0.2 sideways.
    for (const Face& face : lump.jittered(0.1f, seed).scaled(size).faces) {
        const auto& at = face.corners;
        for (int i = 2; i < face.count; ++i) faceted.addFace({at[0], at[i - 1], at[i]});
    }
    return faceted;
}

Shape rod(Vec3 from, Vec3 to, float radius, int sides) {
    return taperedRod(from, to, radius, radius, sides);
}

Shape taperedRod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return taperedTube({from, to}, {fromRadius, toRadius}, sides);
}

Shape beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    // The box is centred with its length along z, so it goes to the midpoint and is turned onto
    // the line.
    return box({section, distance(from, to)}, bevel)
        .placed({(from + to) / 2.0f, alongLine(to - from)});
}

Shape tube(const Polyline& line, float radius, int sides) {
    return taperedTube(line, std::vector(line.size(), radius), sides);
}

Shape taperedTube(const Polyline& line, const std::vector<float>& radii, int sides) {
    if (line.size() < 2 || radii.size() != line.size()) {
        throw Error("a tube needs at least two points, and a radius for each");
    }
    const Outline circle = circleOutline(1, sides);
    Quat frame = alongLine(line[1] - line[0]);
    std::vector<Polyline> rings;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The sum of the directions before and after the point, so a ring at a bend is tilted
        // halfway between them. At either end one term is the zero vector, and the other decides
        // alone.
        const Vec3 heading = normalized(line[i] - line[i > 0 ? i - 1 : i]) +
                             normalized(line[std::min(i + 1, line.size() - 1)] - line[i]);
        // Turns the previous frame just far enough to face the new heading. A fresh frame at each
        // point could roll suddenly where the line passes through vertical, and twist the walls.
        frame = rotationBetween(frame * axis::forward, heading) * frame;  // Carried: no twist.
        rings.push_back(
            ringOf(circle, line[i], frame * axis::right * radii[i], frame * axis::up * radii[i]));
    }
    return loft(rings);
}

Shape sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point) {
    const auto at = [&](int column, int row) {
        // Both u and v reach 0 and 1. Inner points are asked for up to four times, so the function
        // must give the same answer each time, or the sheet tears.
        return point(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
    };
    Shape shape;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With u along x and v along z, this order makes the faces look up.
            shape.addFace({at(column, row), at(column, row + 1), at(column + 1, row + 1),
                           at(column + 1, row)});
        }
    }
    return shape;
}

Shape heightField(Vec2 size, int columns, int rows, const std::function<float(Vec2)>& height) {
    const Shape quads = sheet(columns, rows, [&](float u, float v) {
        // Shifts 0..1 to -0.5..0.5, which centres the field on the origin.
        const Vec2 plan = (Vec2{u, v} - 0.5f) * size;
        return Vec3{plan.x, height(plan), plan.y};
    });
    Shape field;
    for (const Face& quad : quads.faces) {
        // Four heights seldom lie in one plane, so each quad is split into two flat facets with
        // normals of their own.
        const auto& [a, b, c, d] = quad.corners;
        field.addFace({a, b, c});
        field.addFace({a, c, d});
    }
    return field;
}

}  // namespace engine
