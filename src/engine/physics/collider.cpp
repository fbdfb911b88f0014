/*
 * Ties each collider to the simulation: enabling builds a proxy, disabling destroys it, and the
 * shape classes turn their sizes and a world scale into a `ColliderShape`. Changing the centre or
 * a size only marks a live proxy stale through `reshape`, while a trigger change rebuilds it.
 * Without a proxy the new values are just stored, ready for the next enabling.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/error.h"

namespace engine {

Collider::Collider(Vec3 centre) : centre_(centre) {}
Collider::~Collider() = default;

void Collider::onEnable() {
    proxy_ = std::make_unique<ColliderProxy>(physics().world(), *this);
}
void Collider::onDisable() {
    proxy_.reset();
}

Collider& Collider::setTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger && proxy_) {
        onDisable();
        // The old proxy is gone before this builds the next; assigning alone would have both alive
        // for a moment.
        onEnable();
    }
    return *this;
}

Collider& Collider::setCentre(Vec3 centre) {
    centre_ = centre;
    reshape();
    return *this;
}

Rigidbody* Collider::body() const {
    return object().getInParents<Rigidbody>();
}

Object& Collider::owner() const {
    const Rigidbody* above = body();
    return above ? above->object() : object();
}

void Collider::reshape() {
    if (proxy_) proxy_->markStale();
}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    reshape();
}

ColliderShape BoxCollider::shapeAt(Vec3 scale) const {
    return {.kind = ColliderShape::Kind::box, .halfSize = abs(size_ * scale) / 2.0f};
}

ColliderShape SphereCollider::shapeAt(Vec3 scale) const {
    const Vec3 radii = abs(scale) * radius_;
    // The largest axis wins, so the form stays a sphere: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return {.kind = ColliderShape::Kind::sphere,
            .halfSize = Vec3{std::max({radii.x, radii.y, radii.z})}};
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    reshape();
}

ColliderShape CapsuleCollider::shapeAt(Vec3 scale) const {
    const int index = static_cast<int>(along_);
    scale = abs(scale);
    // Only the two axes across the capsule widen it. Radius 0.5, height 2 along y at scale (1, 3,
    // 2) gives 1 across, then max(1, 3) = 3 along. A height below the diameter leaves a sphere.
    Vec3 halfSize{radius_ * std::max(scale[(index + 1) % 3], scale[(index + 2) % 3])};
    halfSize[index] = std::max(halfSize[index], height_ * scale[index] / 2);
    return {.kind = ColliderShape::Kind::capsule, .halfSize = halfSize, .along = along_};
}

MeshCollider::MeshCollider(MeshPtr mesh) : Collider({}), mesh_(std::move(mesh)) {
    if (!mesh_ || mesh_->triangleCount() == 0) throw Error("A mesh collider needs triangles");
}

ColliderShape MeshCollider::shapeAt(Vec3 scale) const {
    return {.kind = ColliderShape::Kind::mesh, .halfSize = scale, .mesh = mesh_};
}

}  // namespace engine
