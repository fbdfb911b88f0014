/*
 * Uploads a mesh and keeps a copy of its positions, then sorts its triangles by the bones of their
 * corners. Triangles carried by one bone become faces of that bone's part; the others go to
 * `stretching` as plain indices.
 */
#include "engine/render/gpu/model.h"

namespace engine::gpu {

Model::Model(const Mesh& mesh) {
    geometry.setVertices(mesh.vertices);
    positions.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        positions.push_back(vertex.position);
        // Grows to the highest bone met: a first vertex with bone 3 makes four parts, and unused
        // ones keep empty faces.
        if (vertex.bone >= parts.size()) parts.resize(vertex.bone + 1u);
        parts[vertex.bone].bounds.add(vertex.position);
    }
    // Comparing `i + 2` leaves out an incomplete last triangle, so seven indices give two.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vertex& a = mesh.vertices[corners[0]];
        const Vertex& b = mesh.vertices[corners[1]];
        const Vertex& c = mesh.vertices[corners[2]];
        if (a.bone == b.bone && b.bone == c.bone) {
            parts[a.bone].faces.emplace_back(corners, a.position, b.position, c.position);
        } else {
            stretching.insert(stretching.end(), corners.begin(), corners.end());
        }
    }
}

}  // namespace engine::gpu
