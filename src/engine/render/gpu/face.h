#pragma once

#include <array>
#include <cstdint>
#include <span>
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

    Vec4 plane;  ///< Its normal is as long as the face's area.
    std::array<std::uint32_t, 3> corners;
};

/// Appends the corners of the faces whose exposure to `eye` is more than `least`.
inline void appendExposed(std::vector<std::uint32_t>& indices, std::span<const Face> faces,
                          Vec3 eye, float least) {
    std::size_t count = indices.size();
    indices.resize(count + faces.size() * 3);
    for (const Face& face : faces) {
        // Always copied but not always kept: a branch here would be mispredicted half the time.
        for (std::size_t i = 0; i < 3; ++i) indices[count + i] = face.corners[i];
        count += face.exposure(eye) > least ? 3 : 0;
    }
    indices.resize(count);
}

}  // namespace engine::gpu
