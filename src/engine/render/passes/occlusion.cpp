#include "engine/render/passes/occlusion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::passes {
namespace {

constexpr float leastDepth = 0.01f;  ///< Metres; nearer points have no useful place in the picture.
constexpr float depthMargin = 1.01f;  ///< So that nothing hides what merely lies on it.

/// Each band takes about so many stripes, spread over the picture: few enough that most walls lie
/// in one, and enough to share the walls near the horizon out among the bands.
constexpr int stripesInBand = 3;

std::int32_t bitsOf(float value) {
    return std::bit_cast<std::int32_t>(value);
}

}  // namespace

/// The cells whose centres, at whole numbers, lie between two limits and within `0..count`.
struct Occlusion::CellRange {
    CellRange(float from, float to, int count)
        : begin(count - static_cast<int>(std::clamp<float>(count - from, 0, count))),
          end(static_cast<int>(std::clamp<float>(to + 1, 0, count))) {}

    int begin;
    int end;
};

template <class Visit>
bool Occlusion::eachRow(RowBand band, int begin, int end, Visit visit) {
    if (band.count == 1) {
        for (int row = end - 1; row >= begin; --row) {
            if (!visit(row)) return false;
        }
        return true;
    }
    if (begin >= end) return true;
    const int stripeRows = std::max(1, rows / (stripesInBand * band.count));
    const int top = (end - 1) / stripeRows;
    for (int stripe = top - (top % band.count - band.index + band.count) % band.count;
         stripe >= 0 && (stripe + 1) * stripeRows > begin; stripe -= band.count) {
        const int bottom = std::max(begin, stripe * stripeRows);
        for (int row = std::min(end, (stripe + 1) * stripeRows) - 1; row >= bottom; --row) {
            if (!visit(row)) return false;
        }
    }
    return true;
}

Occlusion::Occlusion(const View& view) : nearness_(columns * rows) {
    const Vec2 half{columns / 2.0f, rows / 2.0f};
    const glm::mat4x3 clipToCells{{half.x, 0, 0}, {0, half.y, 0}, {}, {half - 0.5f, 1}};
    toCells_ = clipToCells * view.viewProjection;
}

void Occlusion::add(Vec3 a, Vec3 b, Vec3 c, RowBand band, Cover cover) {
    const std::array corners{project(a), project(b), project(c)};
    const bool isAhead = std::min({corners[0].z, corners[1].z, corners[2].z}) > leastDepth;
    Rect seen{Vec2{0}, Vec2{columns, rows}};
    if (isAhead) {
        const std::array<Vec2, 3> points{Vec2{corners[0]} / corners[0].z,
                                         Vec2{corners[1]} / corners[1].z,
                                         Vec2{corners[2]} / corners[2].z};
        seen = {glm::min(points[0], glm::min(points[1], points[2])),
                glm::max(points[0], glm::max(points[1], points[2]))};
    }
    const CellRange up{seen.min.y, seen.max.y, rows};
    // Most walls are small, and lie wholly in other bands.
    if (eachRow(band, up.begin, up.end, [](int) { return false; })) return;

    const float volume = dot(corners[0], cross(corners[1], corners[2]));
    if (volume == 0) return;
    // At (column, row, 1) each gives one corner's weight over the depth: positive inside the
    // triangle, and summing to the nearness. This needs no clipping against the eye's plane.
    std::array edges{cross(corners[1], corners[2]) / volume, cross(corners[2], corners[0]) / volume,
                     cross(corners[0], corners[1]) / volume};
    const Vec3 slope = edges[0] + edges[1] + edges[2];
    if (cover == Cover::whole) {
        // A weight is least at a corner of the cell, half a cell from its centre each way.
        for (Vec3& edge : edges) edge.z -= (std::abs(edge.x) + std::abs(edge.y)) / 2;
    }
    if (isAhead) {
        fill(edges, slope, {seen.min.x, seen.max.x, columns}, up, band);
    } else {
        fillRows(edges, slope, band);
    }
}

void Occlusion::fill(const std::array<Vec3, 3>& edges, Vec3 slope, CellRange across, CellRange up,
                     RowBand band) {
    const Vec3 step{edges[0].x, edges[1].x, edges[2].x};
    eachRow(band, up.begin, up.end, [&](int row) {
        const auto y = static_cast<float>(row);
        const Vec3 atStart{edges[0].y * y + edges[0].z, edges[1].y * y + edges[1].z,
                           edges[2].y * y + edges[2].z};
        const float nearStart = slope.y * y + slope.z;
        float* cells = &nearness_[row * columns];
        // A cell outside has a negative weight, whose sign bit clears its nearness. Done with bits
        // rather than branches, several cells are done at once.
        for (int column = across.begin; column < across.end; ++column) {
            const auto x = static_cast<float>(column);
            const std::int32_t signs = bitsOf(step.x * x + atStart.x) |
                                       bitsOf(step.y * x + atStart.y) |
                                       bitsOf(step.z * x + atStart.z);
            const std::int32_t outside = signs >> 31;  // All ones if any weight is negative.
            const float nearness = std::bit_cast<float>(bitsOf(nearStart + slope.x * x) & ~outside);
            cells[column] = std::max(cells[column], nearness);
        }
        return true;
    });
}

void Occlusion::fillRows(const std::array<Vec3, 3>& edges, Vec3 slope, RowBand band) {
    eachRow(band, 0, rows, [&](int row) {
        float left = 0;
        float right = columns;
        for (const Vec3& edge : edges) {
            const float atStart = edge.y * row + edge.z;
            if (edge.x > 0) left = std::max(left, -atStart / edge.x);
            if (edge.x < 0) right = std::min(right, -atStart / edge.x);
            if (edge.x == 0 && atStart < 0) right = -1;
        }
        const CellRange covered{left, right, columns};
        const float atStart = slope.y * row + slope.z;
        float* cells = &nearness_[row * columns];
        for (int column = covered.begin; column < covered.end; ++column) {
            cells[column] = std::max(cells[column], atStart + slope.x * column);
        }
        return true;
    });
}

void Occlusion::lieUnder(const Occlusion& above, RowBand band) {
    constexpr float hidesAll = std::numeric_limits<float>::infinity();
    eachRow(band, 0, rows, [&](int row) {
        const std::size_t first = static_cast<std::size_t>(row) * columns;
        for (std::size_t cell = first; cell < first + columns; ++cell) {
            if (above.nearness_[cell] > 0) nearness_[cell] = hidesAll;
        }
        return true;
    });
}

bool Occlusion::hides(const Bounds& box, RowBand band) const {
    Bounds seen;  // In cells, and nearness.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point =
            project({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z});
        if (point.z < leastDepth) return false;
        seen.add(Vec3{point.x, point.y, 1} * (1 / point.z));
    }
    return hidesCells({Vec2{seen.min}, Vec2{seen.max}}, seen.max.z, band);
}

bool Occlusion::hides(Rect area, float nearness) const {
    const Vec2 cells{columns, rows};
    return hidesCells({area.min * cells - 0.5f, area.max * cells - 0.5f}, nearness);
}

bool Occlusion::hidesCells(Rect seen, float nearness, RowBand band) const {
    // One cell more on each side makes up for the walls' ragged edges.
    const CellRange across{seen.min.x - 1, seen.max.x + 1, columns};
    const CellRange up{seen.min.y - 1, seen.max.y + 1, rows};
    const auto open = [limit = nearness * depthMargin](float cell) { return cell < limit; };
    return eachRow(band, up.begin, up.end, [&](int row) {
        const float* cells = &nearness_[row * columns];
        return std::none_of(cells + across.begin, cells + across.end, open);
    });
}

}  // namespace engine::passes
