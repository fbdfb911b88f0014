#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Object;
}

namespace game {

/// What one kind of explosion does. The defaults are a hand grenade's.
struct Blast {
    float radius = 6;               ///< Metres.
    float damage = 200;             ///< For each collider of an enemy.
    float reportDelay = 0.25f;      ///< Seconds from a death to its kill report.
    bool useForce = true;           ///< The dying may be thrown backwards.
    float force = 200;              ///< Newtons on an enemy collider's body, at the centre.
    float forceRadius = 0;          ///< Metres at which that has faded; 0 for `radius`.
    float lift = 3;                 ///< The force's upward modifier.
    float pause = 0.03f;            ///< Seconds after each enemy collider.
    float obstacleDamage = 800;     ///< For explosive obstacles; 0 spares them.
    bool skipsDead = false;         ///< Dead enemies get no hit, push or pause.
    bool addsBodies = false;        ///< A killed enemy that has no body is given one to push.
    bool pushesEverything = false;  ///< Bodies that are no enemy's are pushed too.
};

/// Takes the colliders around `source` once, nearest first, and works through them, pausing after
/// each enemy's. Run it on the exploding object: the walk ends if that is destroyed.
///
///     co_await stagedBlast(object(), {.radius = 5, .force = 50});
engine::Routine stagedBlast(engine::Ref<engine::Object> source, Blast blast);

/// Throws every body within `radius` metres up and away, with `force` newtons at the centre.
void throwBodiesNear(engine::Vec3 centre, float radius, float force);

}  // namespace game
