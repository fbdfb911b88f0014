/*
 * Tells which struck objects count as targets and which are to be ignored, and leaves a
 * short-lived effect where its own object is.
 */
#include "game/weapons/damage_base.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

bool DamageBase::isTarget(const Object& struck, TargetKind kind) const {
    // A kind beyond the end of the tag list matches nothing, so the list may be short.
    return kind < std::ssize(TargetTag) && struck.tag == TargetTag[kind];
}

bool DamageBase::isHarmless(const Object& struck) const {
    return struck.tag == tag::particle || struck.tag == object().tag;
}

void DamageBase::ignoreOwner() {
    auto* own = object().get<Collider>();
    auto* owners = Owner ? Owner->get<Collider>() : nullptr;
    if (own && owners && own->enabled() && owners->enabled())
        physics().ignoreCollision(*own, *owners);
}

void DamageBase::showEffect() const {
    if (Effect) destroy(spawn(Effect, position(), rotation()), 2);
}

}  // namespace game
