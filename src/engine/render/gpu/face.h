#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine::gpu {

/// A triangle that can tell at little cost whether it is worth drawing. A software rasteriser pays
/// for every triangle that it is handed, seen or not.
struct Face {
    Face(std::array<std::uint32_t, 3> indices, Vec3 a, Vec3 b, Vec3 c) : corners(indices) {
        const Vec3 normal = cross(b - a, c - a) / 2.0f;
        plane = {normal, -dot(normal, a)};
    }

    /// Its area times how far `eye` is in front of it. Over the cube of its distance, that is the
    /// solid angle it fills.
    float exposure(Vec3 eye) const { return dot(plane, Vec4{eye, 1}); }

    /// Whether `eye` lies at least `distance` from its plane, on either side.
    bool isFarFrom(Vec3 eye, float distance) const {
        return std::abs(exposure(eye)) >= distance * length(Vec3{plane});
    }

    void appendTo(std::vector<std::uint32_t>& indices) const {
        for (const std::uint32_t corner : corners) indices.push_back(corner);
    }

    Vec4 plane;  ///< Its normal is as long as the face's area.
    std::array<std::uint32_t, 3> corners;
};

}  // namespace engine::gpu
