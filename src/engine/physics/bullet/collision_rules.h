#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <map>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace engine {

/// Decides which colliders can meet, for Bullet and for our own sweeps and triggers.
class CollisionRules final : public btOverlapFilterCallback {
public:
    /// Broad-phase groups. Only a pair with a dynamic body in it is ever made.
    enum Group { ghost = 0, solo = 1, dynamic = 2 };

    void ignore(Collider& a, Collider& b);
    void setLayersCollide(Layer a, Layer b, bool collide);

    bool allow(const ColliderProxy& a, const ColliderProxy& b) const;
    /// Two bodies meet unless none of their colliders may.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    /// Names two colliders in either order, and never any later two.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    static Key keyOf(const Collider& a, const Collider& b);

    std::map<Key, Pair> ignored_;
    std::array<std::uint32_t, 32> layersMissed_{};  ///< For each layer, a bit for each other.
};

}  // namespace engine
