#pragma once

#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine::passes {

/// How the sun falls on a triangle. Only one that a shadow's edge crosses needs the shadow map.
enum class Sunshine : std::uint8_t { none, full, mostlyNone, mostlyFull, unknown };

/// A part of the shadow map, copied to where the processor can read it.
struct ShadowPatch {
    /// `normal` is the triangle's, of any length.
    Sunshine sunshineOn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) const;

    glm::mat4 worldToTexels;  ///< To a place in the patch, and a depth in the units of `depths`.
    Vec3 toSun;
    float lift = 0;  ///< Metres by which a surface is lifted clear of its own shadow.
    glm::ivec2 size;
    std::vector<std::uint16_t> depths;  ///< Row after row.
    /// In the patch's texels. A lookup beyond it reads only the map's rim, which lets the sun in.
    Rect drawn;
};

}  // namespace engine::passes
