/*
 * Holds the checks and effects that projectile damage components share: which tags count as a
 * target, what to ignore, and how to avoid hitting the owner.
 */
#include "game/weapons/projectiles/damage_base.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/enemies/animals/animal_controller.h"
#include "game/enemies/common_enemy_behaviour.h"

namespace game {

using namespace engine;

bool DamageBase::isTarget(const Object& struck, TargetKind kind) const {
    // The size check keeps the index inside the list. With the default single tag, obstacleTarget
    // is 2, and 2 < 1 fails, so nothing matches.
    return kind < std::ssize(TargetTag) && struck.tag == TargetTag[kind];
}

bool DamageBase::isHarmless(const Object& struck) const {
    return struck.tag == tag::particle || struck.tag == object().tag;
}

void DamageBase::strikeHull(Object& struck, float toEnemy, float toAnimal) {
    auto* enemy = CommonEnemyBehaviour::of(struck);
    if (enemy && toEnemy > 0) enemy->ApplyDamage(toEnemy);
    auto* animal = AnimalController::of(struck);
    if (animal && toAnimal > 0) animal->ApplyDamage(toAnimal, bodyPart::body);
}

void DamageBase::ignoreOwner() {
    auto* own = object().get<Collider>();
    auto* owners = Owner ? Owner->get<Collider>() : nullptr;
    // With no owner, or with either collider missing or disabled, collisions are left as they are.
    if (own && owners && own->enabled() && owners->enabled()) {
        physics().ignoreCollision(*own, *owners);
    }
}

void DamageBase::showEffect() const {
    if (Effect) destroy(spawn(Effect, position(), rotation()), 2);
}

}  // namespace game
