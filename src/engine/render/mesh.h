#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;  ///< Paint times baked darkening.
    Vec2 uv;
    std::uint8_t bone = 0;  ///< The bone that carries it, when the mesh is drawn skinned.
};

/// Indexed triangles. A face looks along `cross(b - a, c - a)`: clockwise, seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }

    Bounds bounds() const {
        Bounds box;
        for (const Vertex& vertex : vertices) box.add(vertex.position);
        return box;
    }
};

/// A finished mesh never changes, so renderers and colliders share it.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
