/*
 * Makes flat figures, measures and insets them, and cuts them into triangles. The sign of a
 * figure's area gives its direction, and the code multiplies by that sign so that one set of tests
 * serves both directions. Triangles come from cutting off one ear after another until fewer than
 * three corners are left.
 */
#include "engine/mesh/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// Positive when a, b, c turn from x towards y.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, and the reverse order
    // -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float windingOf(const Outline& outline) {
    return signedArea(outline) < 0 ? -1 : 1;
}

/// Whether the triangle can be cut off: it points outwards and holds no other corner.
bool isEar(const Outline& outline, const std::vector<int>& left, std::array<int, 3> triangle,
           float winding) {
    const Vec2 a = outline[triangle[0]], b = outline[triangle[1]], c = outline[triangle[2]];
    // Rejects corners that bend inwards, and flat ones.
    if (turn(a, b, c) * winding <= 0) return false;
    return std::ranges::none_of(left, [&](int other) {
        const Vec2 point = outline[other];
        // The list still holds the triangle's own corners, so points equal to them are skipped. A
        // point on an edge does count as inside.
        return point != a && point != b && point != c && turn(a, b, point) * winding >= 0 &&
               turn(b, c, point) * winding >= 0 && turn(c, a, point) * winding >= 0;
    });
}

}  // namespace

Outline circleOutline(float radius, int sides) {
    // Half a side past straight down, so that the lowest side is level: four sides start at -45
    // degrees.
    const float start = -90 + 180.0f / sides;
    Outline circle = arc({}, radius, start, start + 360, sides);
    // The arc includes both ends, and here the last point repeats the first.
    circle.pop_back();
    return circle;
}

Outline rectangleOutline(Vec2 size, float chamfer) {
    const float x = size.x / 2, y = size.y / 2;
    if (chamfer <= 0) return {{x, -y}, {x, y}, {-x, y}, {-x, -y}};
    const float inX = x - chamfer, inY = y - chamfer;
    return {{inX, -y}, {x, -inY}, {x, inY}, {inX, y}, {-inX, y}, {-x, inY}, {-x, -inY}, {-inX, -y}};
}

Outline arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments) {
    Outline points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = toRadians(fromDegrees + (toDegrees - fromDegrees) * i / segments);
        points.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return points;
}

Outline inset(const Outline& outline, float distance) {
    const float winding = windingOf(outline);
    // A quarter turn from x towards y points inwards when the winding is positive: a side along
    // (1, 0) gives (0, 1). The winding flips it otherwise.
    const auto inwards = [=](Vec2 side) { return normalized(Vec2{-side.y, side.x}) * winding; };
    const std::size_t count = outline.size();
    Outline result;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inwards(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = inwards(outline[(i + 1) % count] - outline[i]);
        // Dividing by this moves both sides by the full distance. At a square corner it is 1 and
        // the corner moves by distance on each axis; on a straight run it is 2, which halves the
        // doubled normal.
        const float mitre = std::max(1 + dot(before, after), 0.3f);  // Blunts sharp tips.
        result.push_back(outline[i] + (before + after) * (distance / mitre));
    }
    return result;
}

float signedArea(const Outline& outline) {
    float sum = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // A fan from the first corner. In a concave figure some triangles come out negative and
        // cancel what the others cover twice.
        sum += turn(outline[0], outline[i - 1], outline[i]);
    }
    return sum / 2;
}

std::vector<std::array<int, 3>> triangulate(const Outline& outline) {
    const float winding = windingOf(outline);
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto triangleAt = [&](std::size_t i) {
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero.
        return std::array{left[(i + left.size() - 1) % left.size()], left[i],
                          left[(i + 1) % left.size()]};
    };

    std::vector<std::array<int, 3>> triangles;
    // Each pass removes one corner, so the loop ends and n corners give n - 2 triangles; fewer
    // than three give none.
    while (left.size() >= 3) {
        // A figure with no ear is flat or crosses itself; its last corner goes regardless.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(outline, left, triangleAt(ear), winding)) ++ear;
        triangles.push_back(triangleAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

Polyline sagging(Vec3 from, Vec3 to, float sag, int segments) {
    Polyline line;
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / segments;
        // The factor 4 * along * (1 - along) is 0 at the ends and 1 in the middle. With a sag of
        // 2, a quarter of the way along drops by 1.5.
        line.push_back(lerp(from, to, along) - axis::up * (4 * sag * along * (1 - along)));
    }
    return line;
}

}  // namespace engine
