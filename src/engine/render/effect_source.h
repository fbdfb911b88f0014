#pragma once

#include <span>
#include <vector>

#include "engine/math/pose.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// A corner of an effect, in world space.
struct EffectVertex {
    Vec3 position;
    Color color;
    Vec2 uv;
};

/// Collects the see-through shapes that one camera draws after everything solid. They show from
/// both sides, and keep the order in which they were added. Having no normals, lit ones take the
/// light that falls on level ground. Shapes in a row with equal materials cost one draw call.
class EffectBatch {
public:
    /// A stretch of `mesh().indices` with one material.
    struct Run {
        Material material;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    explicit EffectBatch(const Pose& eye) : eye_(eye) {}

    /// Where the camera stands.
    const Pose& eye() const { return eye_; }

    /// The corners go round the quad.
    void addQuad(const Material& material, std::span<const EffectVertex, 4> corners);
    /// Shows `region` of the texture; `right` and `up` lead from the centre to two edges.
    void addSprite(const Material& material, const Rect& region, Vec3 centre, Vec3 right, Vec3 up,
                   Color color);
    /// A square of `size` metres that faces the camera and shows `region` of the texture.
    void addBillboard(const Material& material, const Rect& region, Vec3 centre, float size,
                      Color color);
    /// A ribbon, given as pairs of vertices across it.
    void addStrip(const Material& material, std::span<const EffectVertex> pairs);

    const Mesh& mesh() const { return mesh_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    std::uint32_t addVertices(std::span<const EffectVertex> vertices);
    void addFace(const Material& material, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                 std::uint32_t d);

    Pose eye_;
    Mesh mesh_;
    std::vector<Run> runs_;
};

/// Implemented by a component that draws particles, trails or marks. While it runs, each camera
/// that sees its object's layer asks it for shapes; sources farther from the camera go first.
class EffectSource {
public:
    virtual void addEffects(EffectBatch& batch) const = 0;

protected:
    ~EffectSource() = default;
};

}  // namespace engine
