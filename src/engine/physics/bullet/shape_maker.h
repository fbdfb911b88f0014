#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <map>
#include <memory>

#include "engine/physics/collider.h"

namespace engine {

using ShapePtr = std::shared_ptr<btCollisionShape>;

/// Makes Bullet's shapes. Colliders of one mesh share its search tree.
class ShapeMaker {
public:
    /// With `convex`, a mesh gives its hull.
    ShapePtr make(const ColliderShape& form, bool convex);

private:
    struct MeshTree;
    ShapePtr makeTriangles(const ColliderShape& form);

    std::map<const Mesh*, std::weak_ptr<MeshTree>> trees_;
};

}  // namespace engine
