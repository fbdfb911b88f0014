/*
 * Takes a mesh's parts into the world once, at construction, and works out from those places what
 * a view needs. It can offer faces for hiding other things, pick the faces that show past a given
 * occlusion, and send such a pick to the device. The pick is kept apart from the mesh, so cutting
 * leaves the geometry alone, and drawing needs the cut made from this mesh for the same view.
 */
#include "engine/render/passes/moving_mesh.h"

#include <glm/matrix.hpp>
#include <limits>

#include "engine/render/passes/sieve.h"

namespace engine::passes {
namespace {

constexpr float anyExposure = -std::numeric_limits<float>::infinity();
/// How many times its distance from the eye a mesh must measure across to hide things.
constexpr float nearScreen = 1;

/// Tells the faces that look at the eye, and are large enough to see, once `toWorld` places them.
class Facing {
public:
    Facing(const glm::mat4& toWorld, Vec3 eye, float leastExposure) {
        const glm::mat3 axes{toWorld};
        const float volume = std::abs(glm::determinant(axes));
        // The defaults then stand: with a limit of minus infinity, every face of finite exposure
        // passes.
        if (volume == 0) return;  // Squashed flat: there is no telling from inside.
        eye_ = glm::inverse(axes) * (eye - Vec3{toWorld[3]});
        // The limit is for sizes in the world, and is scaled to the mesh's space: at half scale
        // the volume is 0.125, and a limit of 1 becomes 8.
        least_ = leastExposure / volume;
    }

    bool holdsFor(const gpu::Face& face) const { return face.exposure(eye_) > least_; }

private:
    Vec3 eye_{0};
    float least_ = anyExposure;
};

}  // namespace

MovingMesh::MovingMesh(const MeshRenderer& renderer, gpu::Device& device)
    : renderer_(&renderer),
      skinned_(dynamic_cast<const SkinnedMeshRenderer*>(&renderer)),
      model_(&device.model(renderer.mesh)) {
    // Without bones it is placed by its object's pose, like a rigid mesh.
    if (skinned_ && skinned_->bones.empty()) skinned_ = nullptr;
    for (std::size_t part = 0; part < model_->parts.size(); ++part) {
        // An empty place is stored as well, so that `places_` and the model's parts share their
        // index.
        const std::optional<glm::mat4>& toWorld = places_.emplace_back(placeOf(part));
        if (toWorld) include(bounds_, transformed(model_->parts[part].bounds, *toWorld));
    }
}

std::optional<glm::mat4> MovingMesh::placeOf(std::size_t part) const {
    if (!skinned_) return toMatrix(renderer_->object().worldPose());
    if (part >= skinned_->bones.size() || part >= SkinnedMeshRenderer::maxBones) return {};
    const SkinnedMeshRenderer::Bone& bone = skinned_->bones[part];
    if (!bone.object || !bone.object->active()) return {};
    return toMatrix(bone.object->worldPose()) * toInverseMatrix(bone.rest);
}

// Blended meshes do not count. An opaque one whose box is 3 m from corner to corner does while the
// eye is within 3 m of that box.
bool MovingMesh::screens(const View& view) const {
    return renderer_->material.blend == Blend::opaque &&
           length(bounds_.size()) >= nearScreen * distanceTo(bounds_, view.eye.position);
}

float MovingMesh::leastExposure(const View& view) const {
    return renderer_->material.twoSided ? anyExposure : view.leastExposure(bounds_);
}

void MovingMesh::addScreens(const View& view, std::vector<std::array<Vec3, 3>>& faces) const {
    const float leastExposure = this->leastExposure(view);
    for (std::size_t part = 0; part < model_->parts.size(); ++part) {
        const std::optional<glm::mat4>& toWorld = places_[part];
        if (!toWorld) continue;
        const Facing facing{*toWorld, view.eye.position, leastExposure};
        for (const gpu::Face& face : model_->parts[part].faces) {
            if (!facing.holdsFor(face)) continue;
            const auto corner = [&](int i) {
                return Vec3{*toWorld * Vec4{model_->positions[face.corners[i]], 1}};
            };
            const std::array placed{corner(0), corner(1), corner(2)};
            // The near plane may cut a hole into a face that the eye all but touches.
            if (gpu::Face{{}, placed[0], placed[1], placed[2]}.isFarFrom(view.eye.position,
                                                                         2 * view.nearClip)) {
                faces.push_back(placed);
            }
        }
    }
}

MovingMesh::Cut MovingMesh::cut(const View& view, const Occlusion& occlusion) const {
    const float leastExposure = this->leastExposure(view);
    // These faces go in as they are, with no test of facing or occlusion.
    Cut cut{.indices = model_->stretching};
    for (std::size_t part = 0; part < model_->parts.size(); ++part) {
        const std::optional<glm::mat4>& toWorld = places_[part];
        // Even a part without a place takes an entry; skipping it would shift the later bones.
        if (skinned_) cut.bones.emplace_back(glm::transpose(toWorld.value_or(glm::mat4{0})));
        if (!toWorld) continue;
        const Facing facing{*toWorld, view.eye.position, leastExposure};
        const Sieve sieve{view, occlusion, *toWorld};
        for (const gpu::Face& face : model_->parts[part].faces) {
            const auto corner = [&](int i) { return model_->positions[face.corners[i]]; };
            // `sift` runs only for faces that pass the first test. It gets corners in the model's
            // space, since the sieve was given `toWorld`.
            if (facing.holdsFor(face) && sieve.sift(corner(0), corner(1), corner(2))) {
                face.appendTo(cut.indices);
            }
        }
    }
    return cut;
}

void MovingMesh::draw(const Cut& cut, const View& view, SurfacePainter& painter,
                      gpu::Device& device) const {
    // The indices go into the model's geometry, not into anything this object owns, so they are
    // set just before the draw that uses them.
    model_->geometry.setIndices(cut.indices);
    painter.prepare(view, renderer_->material,
                    {bounds_, &renderer_->object().worldPose(), cut.bones});
    device.draw(model_->geometry);
}

}  // namespace engine::passes
