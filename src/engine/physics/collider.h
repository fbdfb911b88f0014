#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderProxy;
class Rigidbody;

enum class Axis { x, y, z };

/// A collider's form in metres, about its centre and in its object's axes.
struct ColliderShape {
    enum class Kind { box, sphere, capsule, mesh };

    Kind kind = Kind::box;
    Vec3 halfSize;         ///< Of the box around it; for a mesh, its scale.
    Axis along = Axis::y;  ///< A capsule's length.
    MeshPtr mesh;

    bool operator==(const ColliderShape&) const = default;
};

/// A solid or a trigger volume, there while it is running. It follows its object's pose and scale,
/// costs nothing while it stands still, and belongs to the nearest `Rigidbody` at or above it.
class Collider : public Component {
public:
    float friction = 0.6f;  ///< Like `bounce`, read when it is enabled.
    float bounce = 0;       ///< Share of the speed that an impact gives back, 0..1.

    ~Collider() override;

    void onEnable() override;
    void onDisable() override;

    /// A trigger stops nothing and rays ignore it; it reports the solids that are inside it.
    bool isTrigger() const { return trigger_; }
    Collider& setTrigger(bool trigger);

    /// In the object's own space.
    Vec3 centre() const { return centre_; }
    Collider& setCentre(Vec3 centre);

    /// The body that it belongs to, or null.
    Rigidbody* body() const;
    /// Its body's object, or its own if it has no body.
    Object& owner() const;

    /// Its form on an object of that world scale.
    virtual ColliderShape shapeAt(Vec3 scale) const = 0;

    /// Its place in the simulation, for the physics module. Null unless it is running.
    ColliderProxy* proxy() const { return proxy_.get(); }

protected:
    explicit Collider(Vec3 centre);
    void reshape();

private:
    std::unique_ptr<ColliderProxy> proxy_;
    Vec3 centre_;
    bool trigger_ = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 centre = {}) : Collider(centre), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    ColliderShape shapeAt(Vec3 scale) const override;

private:
    Vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = {})
        : Collider(centre), radius_(radius) {}

    float radius() const { return radius_; }
    ColliderShape shapeAt(Vec3 scale) const override;

private:
    float radius_;
};

class CapsuleCollider : public Collider {
public:
    /// `height` runs from tip to tip.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = {},
                             Axis along = Axis::y)
        : Collider(centre), radius_(radius), height_(height), along_(along) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    void setHeight(float height);
    ColliderShape shapeAt(Vec3 scale) const override;

private:
    float radius_;
    float height_;
    Axis along_;
};

/// A mesh's triangles, solid from both sides. On a dynamic body it is their convex hull.
class MeshCollider : public Collider {
public:
    /// A mesh without triangles is an `Error`.
    explicit MeshCollider(MeshPtr mesh);

    ColliderShape shapeAt(Vec3 scale) const override;

private:
    MeshPtr mesh_;
};

}  // namespace engine
