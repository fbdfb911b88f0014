/*
 * Answers whether two colliders may meet, going by their layers, their objects and bodies, and the
 * pairs told to ignore each other. Bullet asks through needBroadphaseCollision, which puts one
 * pair of parts after another to allow until one may meet.
 */
#include "engine/physics/bullet/collision_rules.h"

#include <algorithm>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/collider_proxy.h"

namespace engine {
namespace {

/// On one body, or on two of which one is above the other.
bool related(const BodyProxy* a, const BodyProxy* b) {
    // A missing body is related to nothing, so two colliders without one can still meet.
    return a && b && (a->object().isWithin(b->object()) || b->object().isWithin(a->object()));
}

const Proxy& proxyOf(const btBroadphaseProxy& entry) {
    return Proxy::of(*static_cast<const btCollisionObject*>(entry.m_clientObject));
}

}  // namespace

CollisionRules::Key CollisionRules::keyOf(const Collider& a, const Collider& b) {
    const auto number = [](const Collider& collider) {
        return std::uint64_t{collider.id().generation} << 32 | collider.id().index;
    };
    return std::minmax({number(a), number(b)});
}

void CollisionRules::ignore(Collider& a, Collider& b) {
    // Each call clears the pairs that have lost a collider, or the map would only grow.
    std::erase_if(ignored_,
                  [](const auto& entry) { return !entry.second.first || !entry.second.second; });
    ignored_[keyOf(a, b)] = {a, b};
}

void CollisionRules::setLayersCollide(Layer a, Layer b, bool collide) {
    // Sets the bit both ways, so that allow need look up only one side's layer.
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
        std::uint32_t& missed = layersMissed_.at(static_cast<std::size_t>(layer));
        const std::uint32_t bit = LayerMask{other}.bits();
        missed = collide ? missed & ~bit : missed | bit;
    }
}

bool CollisionRules::allow(const ColliderProxy& a, const ColliderProxy& b) const {
    const std::uint32_t missed = layersMissed_[static_cast<std::size_t>(a.object().layer())];
    if (missed & LayerMask{b.object().layer()}.bits()) return false;
    if (&a.object() == &b.object() || related(a.body(), b.body())) return false;
    return !ignored_.contains(keyOf(a.collider(), b.collider()));
}

bool CollisionRules::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const int groupA = a->m_collisionFilterGroup, groupB = b->m_collisionFilterGroup;
    if (groupA == ghost || groupB == ghost || (groupA == solo && groupB == solo)) return false;
    // One allowed pair is enough for the whole of both; a body without solids has no parts and
    // meets nothing.
    for (const ColliderProxy* partA : proxyOf(*a).parts()) {
        for (const ColliderProxy* partB : proxyOf(*b).parts()) {
            if (allow(*partA, *partB)) return true;
        }
    }
    return false;
}

}  // namespace engine
