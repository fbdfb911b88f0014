#pragma once

#include <optional>

#include "engine/render/environment.h"
#include "engine/render/gpu/face.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/occlusion.h"
#include "engine/render/passes/shadow_patch.h"

namespace engine::passes {

/// All that drawing needs to know of one static mesh.
struct SceneryPiece {
    explicit SceneryPiece(const MeshRenderer& renderer);
    bool operator==(const SceneryPiece&) const = default;
    /// The same as comparing with a new piece, without the cost of sharing its mesh.
    bool describes(const MeshRenderer& renderer) const;

    MeshPtr mesh;
    Material material;
    Pose pose;
    Layer layer;
    float drawDistance;
    bool castsShadow;
};

/// The lightmaps of an `Environment`, and where they lie.
struct BakedLight {
    Color at(Vec3 point) const;
    bool operator==(const BakedLight&) const = default;

    Environment::Lightmaps tiles;
    Rect area;
};

/// A point on a surface that can be stood on.
struct Footing {
    Vec3 point;
    Vec3 normal;
};

/// Neighbouring static meshes merged into one, whose triangles are chosen anew for each picture.
class SceneryChunk {
public:
    /// The pieces must agree in layer and in `sharedMaterial`.
    SceneryChunk(std::vector<SceneryPiece> pieces, const BakedLight& light);

    /// What is left of a material once its tint and second side are baked into the triangles.
    static Material sharedMaterial(Material material);

    const std::vector<SceneryPiece>& pieces() const { return pieces_; }
    const Material& material() const { return material_; }
    Layer layer() const { return pieces_.front().layer; }
    const Bounds& bounds() const { return bounds_; }

    /// A few triangles of one piece that lie close together.
    struct Cluster {
        Bounds bounds;
        std::uint32_t firstFace = 0;
        std::uint32_t faceCount = 0;
        std::uint32_t wallCount = 0;  ///< Its first faces, large enough to hide other things.
        float drawDistance = 0;
        bool castsShadow = true;
    };
    const std::vector<Cluster>& clusters() const { return clusters_; }

    /// Lets the large faces of a cluster hide what is behind them, in one band of `occlusion`.
    void occlude(const Cluster& cluster, const View& view, Occlusion& occlusion,
                 RowBand band = {}) const;

    std::span<const gpu::Face> facesOf(const Cluster& cluster) const {
        return std::span{faces_}.subspan(cluster.firstFace, cluster.faceCount);
    }
    /// These take one of its own faces.
    std::array<Vec3, 3> cornersOf(const gpu::Face& face) const {
        const auto [a, b, c] = face.corners;
        return {positions_[a], positions_[b], positions_[c]};
    }
    Sunshine sunshineOn(const gpu::Face& face) const { return sunshine_[&face - faces_.data()]; }

    /// Forgets how the sun falls on one of a cluster's faces, which is then drawn as if a shadow's
    /// edge might cross it, until the cluster is surveyed again.
    void unsettle(const Cluster& cluster, const gpu::Face& face);
    bool isUnsettled(const gpu::Face& face) const { return isUnsettled_[&face - faces_.data()]; }
    /// The clusters with unsettled faces, by their place in `clusters()`, oldest first.
    std::span<const std::uint32_t> unsettled() const { return unsettled_; }
    /// Finds out how the sun falls on a cluster's unsettled faces. Several threads may each do a
    /// cluster.
    void survey(const Cluster& cluster, const ShadowPatch& shadows);
    /// Takes the first `count` of `unsettled()` off the list, once they are surveyed.
    void settle(std::size_t count);

    gpu::Geometry& geometry() { return geometry_; }
    /// The triangles that cast shadows into `frustum`.
    const gpu::Geometry& casters(const Frustum& frustum);

    /// The highest floor straight below `point`.
    std::optional<Footing> footingBelow(Vec3 point) const;

private:
    void addPiece(const SceneryPiece& piece, const BakedLight& light,
                  std::vector<Vertex>& vertices);
    void addFace(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addClusters(const SceneryPiece& piece, std::span<gpu::Face> faces);

    std::vector<SceneryPiece> pieces_;
    Material material_;
    Bounds bounds_;
    std::vector<Vec3> positions_;
    std::vector<gpu::Face> faces_;
    std::vector<Sunshine> sunshine_;  ///< For each face.
    std::vector<Cluster> clusters_;
    std::vector<bool> isUnsettled_;  ///< For each face.
    std::vector<std::uint32_t> unsettled_;
    std::vector<bool> isListed_;  ///< For each cluster, whether it is in `unsettled_`.
    gpu::Geometry geometry_;
};

}  // namespace engine::passes
