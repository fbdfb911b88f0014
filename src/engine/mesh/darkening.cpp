/*
 * Shades each corner of a shape by how much of the shape stands close around it. The surface is
 * first sampled into a grid of cells; then six short rays from each corner are probed against that
 * grid, and the share that is blocked darkens the corner's colour. Only colours change, so the
 * grid stays valid throughout the loop.
 */
#include "engine/mesh/darkening.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float cellsPerReach = 4;
constexpr float mostCellsAcross = 128;

/// A coarse grid that knows which cells a shape's surface passes through.
class SurfaceGrid {
public:
    // The extra cell on each axis takes points on the upper bounds: 2.0 cells of extent need cell
    // number 2, so three cells. Members are initialised in declaration order, and size_ needs
    // perMetre_.
    SurfaceGrid(const Shape& shape, const Bounds& bounds, float cell)
        : origin_(bounds.min),
          perMetre_(1 / cell),
          size_(glm::ivec3(bounds.size() * perMetre_) + 1),
          filled_(static_cast<std::size_t>(size_.x * size_.y * size_.z)) {
        for (const Face& face : shape.faces) fill(face);
    }

    bool filledAt(Vec3 point) const {
        const int index = indexOf(point);
        return index >= 0 && filled_[index];
    }

private:
    /// Negative outside the grid.
    int indexOf(Vec3 point) const {
        const Vec3 at = (point - origin_) * perMetre_;
        // Tested before the conversion to whole numbers, which cuts towards zero and would put
        // -0.5 in cell 0.
        if (at.x < 0 || at.y < 0 || at.z < 0) return -1;
        const glm::ivec3 cell(at);
        if (cell.x >= size_.x || cell.y >= size_.y || cell.z >= size_.z) return -1;
        return (cell.z * size_.y + cell.y) * size_.x + cell.x;
    }

    void fill(const Face& face) {
        const Vec3 a = face.corners[0], b = face.corners[1], c = face.corners[2];
        // For a triangle this is c again, so the quad closes to a point on that side and the same
        // loop serves both.
        const Vec3 d = face.corners[face.count - 1];
        const auto steps = [&](Vec3 side, Vec3 opposite) {
            // Enough steps that none is longer than a cell: a side of 2.5 cells gets 3. The longer
            // of two opposite sides decides, so samples leave no wide gaps.
            return 1 + static_cast<int>(std::max(length(side), length(opposite)) * perMetre_);
        };
        const int columns = steps(b - a, c - d), rows = steps(d - a, c - b);
        for (int row = 0; row < rows; ++row) {
            const float v = (row + 0.5f) / rows;
            const Vec3 from = lerp(a, d, v), step = (lerp(b, c, v) - from) / float(columns);
            for (int column = 0; column < columns; ++column) {
                const int index = indexOf(from + step * (column + 0.5f));
                if (index >= 0) filled_[index] = true;
            }
        }
    }

    Vec3 origin_;
    float perMetre_;
    glm::ivec3 size_;
    std::vector<std::uint8_t> filled_;
};

/// Six directions that lean 45 degrees away from a normal, each one cell high.
std::array<Vec3, 6> raysAround(Vec3 normal, float cell) {
    const Vec3 x = normalize(cross(normal, std::abs(normal.y) < 0.9f ? axis::up : axis::right));
    // 0.866 is the sine of 60 degrees, so x and y combine into six tangents 60 degrees apart.
    const Vec3 y = cross(normal, x) * 0.866f, half = x * 0.5f;
    std::array rays{x, half + y, y - half, -x, -half - y, half - y};
    for (Vec3& ray : rays) ray = (ray + normal) * cell;
    return rays;
}

/// The share of the rays from a point that meet something, 0..1.
float enclosure(const SurfaceGrid& grid, Vec3 point, const std::array<Vec3, 6>& rays, bool ground) {
    // The first probe is far enough out to clear the cells of the face's own plane.
    constexpr std::array probes{1.75f, 2.5f, 3.3f};
    // A ray counts once, however many of its probes are blocked.
    const auto blocked = std::ranges::count_if(rays, [&](Vec3 ray) {
        return std::ranges::any_of(probes, [&](float cells) {
            const Vec3 probe = point + ray * cells;
            return (ground && probe.y < 0) || grid.filledAt(probe);
        });
    });
    return static_cast<float>(blocked) / rays.size();
}

}  // namespace

Shape darkened(Shape shape, const Darkening& darkening) {
    if (shape.empty()) return shape;
    const Bounds bounds = shape.bounds();
    const float span = length(bounds.size());
    const float reach = darkening.reach > 0 ? darkening.reach : span / 16;
    // By default reach is span / 16 and a cell span / 64. A very small reach is held to span /
    // 128, which bounds the memory for the grid.
    const float cell = std::max(reach / cellsPerReach, span / mostCellsAcross);
    const SurfaceGrid grid(shape, bounds, cell);

    for (Face& face : shape.faces) {
        const Vec3 normal = face.normal(), centre = face.centre();
        const auto rays = raysAround(normal, cell);
        const float light = 1 - darkening.underside * std::max(-normal.y, 0.0f);
        for (int i = 0; i < face.count; ++i) {
            // Starts half a cell in from the corner, or at the centre of a face smaller than that.
            const Vec3 point = moveTowards(face.corners[i], centre, cell / 2);
            const float shut = enclosure(grid, point, rays, darkening.onGround);
            // With the defaults, a wall corner with 3 of 6 rays blocked gets 1 - 0.45 * 0.5 =
            // 0.775.
            face.colors[i] = face.colors[i].shaded(light * (1 - darkening.strength * shut));
        }
    }
    return shape;
}

}  // namespace engine
