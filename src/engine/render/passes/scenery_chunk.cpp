/*
 * Merges static meshes into one list of world-space vertices, cuts their triangles into clusters,
 * and answers what hiding, shadowing and standing ask of them. Construction fixes the order of
 * faces and clusters; from then on each is known by its place in its array, which is how the
 * records kept beside them line up. Sunlight goes round a loop: faces are unsettled, their
 * clusters surveyed against a shadow patch, then settled off the list. Shadow casters are picked
 * by refilling the index buffer over the same vertices.
 */
#include "engine/render/passes/scenery_chunk.h"

#include <algorithm>

namespace engine::passes {
namespace {

using gpu::Face;

constexpr std::size_t clusterFaces = 96;  ///< A cluster with more is split.
constexpr float clusterSpan = 24;         ///< Metres; a wider one is split unless it is tiny.
constexpr std::size_t tinyClusterFaces = 16;
constexpr float smallestWall = 0.6f;     ///< Square metres of a face that may hide others.
constexpr float leastWallAngle = 1e-4f;  ///< Steradians that it must fill to be worth the work.
// At 0.7 a floor may slope by up to about 45 degrees.
constexpr float steepestFloor = 0.7f;    ///< The least height of a floor's unit normal.

int longestAxis(Vec3 size) {
    return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

/// Whether `point` is above or below a triangle that faces up.
bool liesOver(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    // Only x and z enter into this, so the point's height plays no part. A point right on an edge
    // counts as inside, so floors that share an edge leave no gap.
    const auto inside = [point](Vec3 from, Vec3 to) {
        return cross(to - from, point - from).y >= 0;
    };
    return inside(a, b) && inside(b, c) && inside(c, a);
}

}  // namespace

SceneryPiece::SceneryPiece(const MeshRenderer& renderer)
    : mesh(renderer.mesh),
      material(renderer.material),
      pose(renderer.object().worldPose()),
      layer(renderer.object().layer()),
      drawDistance(renderer.drawDistance),
      castsShadow(renderer.castsShadow) {}

// Has to compare the same fields that the constructor copies, or a change in one left out would go
// unnoticed.
bool SceneryPiece::describes(const MeshRenderer& renderer) const {
    return mesh == renderer.mesh && material == renderer.material &&
           pose == renderer.object().worldPose() && layer == renderer.object().layer() &&
           drawDistance == renderer.drawDistance && castsShadow == renderer.castsShadow;
}

Color BakedLight::at(Vec3 point) const {
    if (!area.contains({point.x, point.z})) return {};
    constexpr int columns = Environment::lightmapColumns;
    constexpr int rows = Environment::lightmapRows;
    const float across = inverseLerp(area.min.x, area.max.x, point.x) * columns;
    // Row 0 lies at the greatest z, hence the swapped ends.
    const float down = inverseLerp(area.max.y, area.min.y, point.z) * rows;
    // The whole part picks the tile and the rest the place within it: 2.4 is column 2, 0.4 of the
    // way across. The cap keeps a point on the far edge in the last tile.
    const int column = std::min(static_cast<int>(across), columns - 1);
    const int row = std::min(static_cast<int>(down), rows - 1);
    const TexturePtr& tile = tiles[row * columns + column];
    return tile ? tile->image().sample(across - column, down - row) : Color{};
}

// Needs at least one piece, as the first supplies the material and the layer.
SceneryChunk::SceneryChunk(std::vector<SceneryPiece> pieces, const BakedLight& light)
    : pieces_(std::move(pieces)), material_(sharedMaterial(pieces_.front().material)) {
    std::vector<Vertex> vertices;
    for (const SceneryPiece& piece : pieces_) addPiece(piece, light, vertices);
    geometry_.setVertices(vertices);
    positions_.shrink_to_fit();
    faces_.shrink_to_fit();
    clusters_.shrink_to_fit();
    // Unknown but not unsettled: no face is surveyed until `unsettle` has marked it.
    sunshine_.assign(faces_.size(), Sunshine::unknown);
    isUnsettled_.assign(faces_.size(), false);
    isListed_.assign(clusters_.size(), false);
}

Material SceneryChunk::sharedMaterial(Material material) {
    material.tint = {};
    material.twoSided = false;
    return material;
}

void SceneryChunk::addPiece(const SceneryPiece& piece, const BakedLight& light,
                            std::vector<Vertex>& vertices) {
    const glm::mat4 toWorld = toMatrix(piece.pose);
    const glm::mat3 turnNormal = toNormalMatrix(piece.pose);
    // The second side needs its own vertices, because its normals point the other way.
    const auto addSide = [&](bool back) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (Vertex vertex : piece.mesh->vertices) {
            vertex.position = Vec3{toWorld * Vec4{vertex.position, 1}};
            vertex.normal = normalize(turnNormal * (back ? -vertex.normal : vertex.normal));
            // The light is looked up by place in the world, so the position must be transformed
            // first.
            vertex.color = vertex.color * piece.material.tint * light.at(vertex.position);
            vertices.push_back(vertex);
            positions_.push_back(vertex.position);
        }
        const std::vector<std::uint32_t>& indices = piece.mesh->indices;
        // Turning to the back reverses the winding, and so does a mirroring pose; both together
        // cancel out. With 1 the corners keep their order, with 2 the last two swap.
        const std::size_t second = back == mirrors(piece.pose) ? 1 : 2;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            addFace(base + indices[i], base + indices[i + second], base + indices[i + 3 - second]);
        }
    };

    const std::size_t firstFace = faces_.size();
    addSide(false);
    if (piece.material.twoSided) addSide(true);
    // Waits for both sides, since adding faces may move the array that the span points into.
    addClusters(piece, std::span{faces_}.subspan(firstFace));
}

void SceneryChunk::addFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    faces_.push_back({{a, b, c}, positions_[a], positions_[b], positions_[c]});
}

void SceneryChunk::addClusters(const SceneryPiece& piece, std::span<Face> faces) {
    Bounds box;
    for (const Face& face : faces) {
        for (const std::uint32_t corner : face.corners) box.add(positions_[corner]);
    }
    const int along = longestAxis(box.size());
    // 100 faces within 10 metres become 50 and 50. 40 faces across 30 metres also split, into 20
    // and 20, and again wherever a half is still wider than 24.
    if (faces.size() > (box.size()[along] > clusterSpan ? tinyClusterFaces : clusterFaces)) {
        const std::size_t half = faces.size() / 2;
        std::ranges::nth_element(faces, faces.begin() + half, {}, [&](const Face& face) {
            return positions_[face.corners[0]][along];
        });
        addClusters(piece, faces.first(half));
        addClusters(piece, faces.subspan(half));
        return;
    }
    // Faces that share vertices go side by side again, so that those are shaded only once.
    std::ranges::sort(faces, {}, [](const Face& face) { return face.corners[0]; });
    // Walls go first so that a count is enough to find them. Being stable, this keeps the corner
    // order within both groups.
    const auto small = std::stable_partition(faces.begin(), faces.end(), [](const Face& face) {
        return length(Vec3{face.plane}) >= smallestWall;
    });
    clusters_.push_back({.bounds = box,
                         .firstFace = static_cast<std::uint32_t>(faces.data() - faces_.data()),
                         .faceCount = static_cast<std::uint32_t>(faces.size()),
                         .wallCount = static_cast<std::uint32_t>(small - faces.begin()),
                         .drawDistance = piece.drawDistance,
                         .castsShadow = piece.castsShadow});
    include(bounds_, box);
}

void SceneryChunk::occlude(const Cluster& cluster, const View& view, Occlusion& occlusion,
                           RowBand band) const {
    const float range = distanceTo(cluster.bounds, view.eye.position);
    // Exposure grows with a face's area and its distance from the eye's side, so dividing it by
    // the cube of the range approximates the angle filled. At range 10 and zoom 1 the bar is 0.1;
    // at zoom 2 it is 0.025.
    const float least = leastWallAngle * range * range * range / (view.zoom * view.zoom);
    for (const Face& face : facesOf(cluster).first(cluster.wallCount)) {
        // The near plane may cut a hole into a wall that the eye all but touches.
        if (face.exposure(view.eye.position) <= least ||
            !face.isFarFrom(view.eye.position, 2 * view.nearClip)) {
            continue;
        }
        const auto [a, b, c] = cornersOf(face);
        occlusion.add(a, b, c, band);
    }
}

// Both arguments must be the chunk's own elements, not copies, as their addresses give the
// indices. A cluster already listed keeps its place.
void SceneryChunk::unsettle(const Cluster& cluster, const Face& face) {
    const std::size_t index = &face - faces_.data();
    sunshine_[index] = Sunshine::unknown;
    isUnsettled_[index] = true;
    const auto listing = static_cast<std::uint32_t>(&cluster - clusters_.data());
    if (!isListed_[listing]) unsettled_.push_back(listing);
    isListed_[listing] = true;
}

// Writes only the sunshine of this cluster's faces. The unsettled flags are left to `settle`,
// because a `std::vector<bool>` packs neighbours together and threads would clash over them.
void SceneryChunk::survey(const Cluster& cluster, const ShadowPatch& shadows) {
    for (const Face& face : facesOf(cluster)) {
        if (!isUnsettled(face)) continue;
        const auto [a, b, c] = cornersOf(face);
        sunshine_[&face - faces_.data()] = shadows.sunshineOn(a, b, c, Vec3{face.plane});
    }
}

// Clears whole clusters, so a face unsettled between survey and settling would stay unknown
// without being surveyed again. `count` must not exceed the length of the list.
void SceneryChunk::settle(std::size_t count) {
    for (const std::uint32_t listing : unsettled().first(count)) {
        const Cluster& cluster = clusters_[listing];
        std::fill_n(isUnsettled_.begin() + cluster.firstFace, cluster.faceCount, false);
        isListed_[listing] = false;
    }
    unsettled_.erase(unsettled_.begin(), unsettled_.begin() + static_cast<std::ptrdiff_t>(count));
}

// Replaces the indices of the shared geometry, so the result holds only until they are next set.
const gpu::Geometry& SceneryChunk::casters(const Frustum& frustum) {
    std::vector<std::uint32_t> indices;
    for (const Cluster& cluster : clusters_) {
        if (!cluster.castsShadow || !frustum.touches(cluster.bounds)) continue;
        for (const Face& face : facesOf(cluster)) face.appendTo(indices);
    }
    geometry_.setIndices(indices);
    return geometry_;
}

std::optional<Footing> SceneryChunk::footingBelow(Vec3 point) const {
    // The box may reach above the point, as a floor inside it can still lie below.
    const auto under = [point](const Bounds& box) {
        return box.min.y <= point.y && box.min.x <= point.x && point.x <= box.max.x &&
               box.min.z <= point.z && point.z <= box.max.z;
    };
    std::optional<Footing> highest;
    if (!under(bounds_)) return highest;
    for (const Cluster& cluster : clusters_) {
        if (!under(cluster.bounds)) continue;
        for (const Face& face : facesOf(cluster)) {
            const Vec3 normal{face.plane};
            const auto [a, b, c] = cornersOf(face);
            // Also drops walls, ceilings and triangles without area, so the division below has a
            // positive divisor.
            if (normal.y <= steepestFloor * length(normal)) continue;
            if (!liesOver(point, a, b, c)) continue;
            // The normal's length cancels out, leaving metres straight down: 3 for a level floor
            // at height 2 under a point at 5.
            const float drop = face.exposure(point) / normal.y;
            if (drop < 0 || (highest && point.y - drop <= highest->point.y)) continue;
            highest = {point - axis::up * drop, normalize(normal)};
        }
    }
    return highest;
}

}  // namespace engine::passes
