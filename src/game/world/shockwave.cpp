/*
 * Deals damage to obstacles around a point, and lets an object without health of its own pass
 * damage on to those above it.
 */
#include "game/world/shockwave.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/weapons/hits.h"

namespace game {

using namespace engine;

void Shockwave::spread() {
    std::vector<const Object*> reached;  // An object may have several colliders.
    for (const Ref<Collider>& collider : physics().overlapSphere(position(), radius, mask::solid)) {
        // Counts objects and not colliders, so one with three colliders is dealt 150 and not 450.
        if (!collider || std::ranges::count(reached, &collider->object())) continue;
        reached.push_back(&collider->object());
        damageObstacle(collider->object(), damage);
    }
}

void WeakSpot::onCreate() {
    object().tag = tag::explosiveObstacles;
}

void WeakSpot::pass(float damage) {
    object().sendUpwards("Damage", damage);
}

}  // namespace game
