#pragma once

#include <memory>
#include <unordered_map>

#include "engine/platform/workers.h"
#include "engine/render/gpu/model.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::gpu {

/// Keeps the device's copies of shared meshes and textures, and counts what is drawn.
class Device {
public:
    Device();

    /// Whether the driver draws on the processor.
    bool isSoftware() const { return software_; }

    /// For the work on a picture that is ours and not the driver's.
    Workers& workers() { return workers_; }

    /// Starts the count afresh, and frees the copies of what no longer exists.
    void beginFrame();
    RenderStats stats() const { return stats_; }

    Model& model(const MeshPtr& mesh);
    /// Makes it the shaders' `picture`, uploading whatever is new in it.
    void bind(const TexturePtr& texture);

    void draw(const Geometry& geometry) { draw(geometry, 0, geometry.indexCount()); }
    void draw(const Geometry& geometry, std::uint32_t firstIndex, std::uint32_t indexCount);
    /// A software driver sorts triangles on our thread and fills them on its own, but only starts
    /// filling when it is told to. This tells it, so that the two overlap.
    void kick();

private:
    struct Picture {
        explicit Picture(const Texture& texture);
        void refresh(const Texture& texture);

        TextureHandle handle;
        std::uint32_t version;
    };

    /// Holding the source weakly tells when it is gone, and its address free to be used again.
    template <class Source, class Copy>
    struct Cached {
        explicit Cached(const std::shared_ptr<const Source>& original)
            : source(original), copy(*original) {}

        std::weak_ptr<const Source> source;
        Copy copy;
    };

    std::unordered_map<const Mesh*, Cached<Mesh, Model>> models_;
    std::unordered_map<const Texture*, Cached<Texture, Picture>> pictures_;
    Workers workers_;
    RenderStats stats_;
    int unkicked_ = 0;  ///< Triangles.
    bool software_ = false;
};

/// Frees what loading and compiling have left behind. It takes milliseconds.
void releaseLeftovers();

}  // namespace engine::gpu
