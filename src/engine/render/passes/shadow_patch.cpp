#include "engine/render/passes/shadow_patch.h"

#include <algorithm>
#include <array>

namespace engine::passes {
namespace {

/// Texels across a triangle. Large floors are worth the search: each pixel of one that is found to
/// be all in the sun or all in shadow is spared a lookup of the map in every frame.
constexpr float largestSearch = 1024;
/// Texels across a triangle that is too large ever to pass for a speck.
constexpr float largestSpeck = 24;

/// Counts the texels around some points that let the sun through, and those that do not.
struct Tally {
    void add(const ShadowPatch& patch, Vec3 point) {
        const glm::ivec2 corner{Vec2{point} - 0.5f};
        for (const glm::ivec2& step : {glm::ivec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const glm::ivec2 texel = glm::clamp(corner + step, glm::ivec2{0}, patch.size - 1);
            const auto depth = static_cast<float>(patch.depths[texel.y * patch.size.x + texel.x]);
            ++(std::min(point.z, 65535.0f) <= depth ? lit : shaded);
        }
    }

    int lit = 0;
    int shaded = 0;
};

}  // namespace

Sunshine ShadowPatch::sunshineOn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) const {
    if (dot(normal, toSun) <= 0) return Sunshine::none;

    std::array corners{a, b, c};
    for (Vec3& corner : corners) {
        corner = Vec3{worldToTexels * Vec4{corner + normalize(normal) * lift, 1}};
    }
    const auto [apex, left, right] = corners;
    const Vec2 low = glm::min(Vec2{apex}, glm::min(Vec2{left}, Vec2{right}));
    const Vec2 high = glm::max(Vec2{apex}, glm::max(Vec2{left}, Vec2{right}));
    if (glm::any(glm::lessThanEqual(high, drawn.min)) ||
        glm::any(glm::greaterThanEqual(low, drawn.max))) {
        return Sunshine::full;
    }

    const auto texelsBetween = [](Vec3 from, Vec3 to) { return distance(Vec2{from}, Vec2{to}); };
    const float height = std::max(texelsBetween(apex, left), texelsBetween(apex, right));
    if (height > largestSearch) return Sunshine::unknown;

    // Each point reads two texels by two, so points a little over one apart miss none.
    constexpr float spacing = 1.4f;
    const auto stepsOver = [](float texels) { return static_cast<int>(texels / spacing) + 1; };
    Tally tally;
    for (int rows = stepsOver(height), row = 0; row <= rows; ++row) {
        const float down = static_cast<float>(row) / static_cast<float>(rows);
        const Vec3 from = glm::mix(apex, left, down), to = glm::mix(apex, right, down);
        for (int steps = stepsOver(texelsBetween(from, to)), step = 0; step <= steps; ++step) {
            tally.add(*this,
                      glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        }
        if (tally.lit > 0 && tally.shaded > 0 && height > largestSpeck) return Sunshine::unknown;
    }
    if (tally.shaded == 0) return Sunshine::full;
    if (tally.lit == 0) return Sunshine::none;
    return tally.lit > tally.shaded ? Sunshine::mostlyFull : Sunshine::mostlyNone;
}

}  // namespace engine::passes
