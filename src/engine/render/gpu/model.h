#pragma once

#include "engine/render/gpu/face.h"
#include "engine/render/gpu/geometry.h"

namespace engine::gpu {

/// A mesh on the device, with what it takes to choose its visible triangles for each draw call.
struct Model {
    /// What one bone carries, in the mesh's space.
    struct Part {
        Bounds bounds;
        std::vector<Face> faces;
    };

    explicit Model(const Mesh& mesh);

    Geometry geometry;
    std::vector<Vec3> positions;
    std::vector<Part> parts;                ///< By bone.
    std::vector<std::uint32_t> stretching;  ///< The corners of triangles that join two bones.
};

}  // namespace engine::gpu
