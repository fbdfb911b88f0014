/*
 * Decides for one triangle at a time whether it can colour a pixel. It projects the corners, finds
 * which pixel centres their box holds, tests those centres one by one if they are few, and asks
 * the occlusion last. A triangle with a corner too near to divide by its depth gets a coarser test
 * in clip space instead. Doubtful triangles are kept, so a result does not promise a coloured
 * pixel. The occlusion is held by reference and must outlive the sieve.
 */
#include "engine/render/passes/sieve.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_int2.hpp>

namespace engine::passes {
namespace {

constexpr float speckPixels = 12;  ///< In the box around a speck.

float turn(Vec2 from, Vec2 to) {
    return from.x * to.y - from.y * to.x;
}

/// Rounds down what is not negative, without the call that `floor` is on the oldest processors.
Vec2 whole(Vec2 value) {
    return {static_cast<int>(value.x), static_cast<int>(value.y)};
}

}  // namespace

Sieve::Sieve(const View& view, const Occlusion& occlusion, const glm::mat4& toWorld)
    : occlusion_(occlusion),
      size_(view.size),
      guardBand_(view.guardBand),
      nearClip_(view.nearClip),
      sampleReach_(view.sampleReach) {
    const Vec2 half = size_ / 2.0f;
    // The half pixel puts the first pixel's centre at 0 and the picture's edge at -0.5. Depth
    // stays in w until `sift` divides by it.
    toPixels_ = toMatrix({.position = {half - 0.5f, 0}, .scale = {half, 1}}) * view.viewProjection *
                toWorld;
}

std::optional<Sieve::Showing> Sieve::sift(Vec3 a, Vec3 b, Vec3 c) const {
    const Vec4 p = toPixels_ * Vec4{a, 1}, q = toPixels_ * Vec4{b, 1}, r = toPixels_ * Vec4{c, 1};
    const float nearest = std::min(p.w, std::min(q.w, r.w));
    if (nearest < nearClip_) {
        if (allBeyondOneSide(p, q, r)) return {};
        return Showing{.clipped = true, .speck = false};
    }

    const Corners corners{Vec2{p} / p.w, Vec2{q} / q.w, Vec2{r} / r.w};
    const Vec2 low = glm::min(corners[0], glm::min(corners[1], corners[2])) - sampleReach_;
    const Vec2 high = glm::max(corners[0], glm::max(corners[1], corners[2])) + sampleReach_;
    // Adding 1 before rounding down gives the first centre above `low` and one past the last up to
    // `high`: 2.3 and 5.7 give 3 and 6, so three columns. The clamp also keeps negatives from
    // `whole`.
    const Vec2 first = whole(glm::clamp(low + 1.0f, Vec2{0}, size_));
    const Vec2 end = whole(glm::clamp(high + 1.0f, Vec2{0}, size_));
    const float pixels = (end.x - first.x) * (end.y - first.y);
    if (pixels == 0) return {};

    const bool speck = pixels <= speckPixels;
    if (speck && !coversAny(corners, first, end)) return {};
    if (occlusion_.hides({(first + 0.5f) / size_, (end - 0.5f) / size_}, 1 / nearest)) return {};
    const Vec2 margin = glm::min(low, size_ - 1.0f - high) + guardBand_;
    return Showing{.clipped = std::min(margin.x, margin.y) < -0.5f, .speck = speck};
}

bool Sieve::coversAny(const Corners& corners, Vec2 first, Vec2 end) const {
    // Turns the edges of either winding so that inside is positive.
    const float winding =
        std::copysign(1.0f, turn(corners[1] - corners[0], corners[2] - corners[0]));
    // For each edge, how far inside it the first pixel is, and how that grows along x and y.
    Vec3 inside, perColumn, perRow;
    for (int i = 0; i < 3; ++i) {
        const Vec2 edge = (corners[(i + 1) % 3] - corners[i]) * winding;
        // The most that `turn` can change when a point moves by `sampleReach_` along both axes, so
        // a near miss still counts.
        const float slack = sampleReach_ * (std::abs(edge.x) + std::abs(edge.y));
        inside[i] = turn(edge, first - corners[i]) + slack;
        perColumn[i] = -edge.y;
        perRow[i] = edge.x;
    }
    const glm::ivec2 count{end - first};
    for (int row = 0; row < count.y; ++row, inside += perRow) {
        Vec3 here = inside;
        for (int column = 0; column < count.x; ++column, here += perColumn) {
            if (std::min(here.x, std::min(here.y, here.z)) >= 0) return true;
        }
    }
    return false;
}

bool Sieve::allBeyondOneSide(Vec4 a, Vec4 b, Vec4 c) const {
    const auto sides = [this](Vec4 point) {
        // Multiplying by the depth instead of dividing keeps these tests valid for points behind
        // the eye. A bit that survives the ands is a side that all three corners lie beyond.
        return (point.x < -point.w) | (point.x > size_.x * point.w) << 1 |
               (point.y < -point.w) << 2 | (point.y > size_.y * point.w) << 3 |
               (point.w < nearClip_) << 4;
    };
    return sides(a) & sides(b) & sides(c);
}

}  // namespace engine::passes
