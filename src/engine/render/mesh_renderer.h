#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {

/// Draws a mesh at its object's pose, for the cameras that see the object's layer. Disabling it
/// hides the mesh. Any field may change at any time.
class MeshRenderer : public Component {
public:
    MeshPtr mesh;  ///< Null draws nothing.
    Material material;
    /// Scenery: merged with its neighbours, and casting a sun shadow. Moving, changing or hiding
    /// it is allowed, but too slow for every frame. Only opaque, unskinned meshes can be static.
    bool isStatic = false;
    bool castsShadow = true;  ///< Whether static scenery darkens what lies behind it.
    /// Metres beyond which it is left out, or 0 for no limit. Zooming in stretches it.
    float drawDistance = 0;
    /// Radius in metres of a soft shadow on the scenery below a moving thing, or 0 for none.
    float contactShadow = 0;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, Material surface = {})
        : mesh(std::move(shape)), material(std::move(surface)) {}
};

/// Draws a jointed figure in one call: each vertex follows the bone that `Vertex::bone` names.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr std::size_t maxBones = 48;

    struct Bone {
        Ref<Object> object;  ///< Once it is destroyed or inactive, its vertices vanish.
        /// Where the bone stood in the mesh's space when the mesh was modelled. Left as it is,
        /// the vertices are taken to be in the bone's own space.
        Pose rest;
    };
    std::vector<Bone> bones;

    using MeshRenderer::MeshRenderer;

    /// Takes `objects` as the bones, resting as they now stand relative to this object. More than
    /// `maxBones` is an `Error`.
    void bind(const std::vector<Object*>& objects);
};

}  // namespace engine
