/*
 * Finds what lies ahead of a weapon by comparing cosines instead of angles: 1 is dead ahead, 0 is
 * square to the side, and a least cosine of 0.8 admits about 37 degrees either way.
 */
#include "game/weapons/weapon_base.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace game {

using namespace engine;

float WeaponBase::cosineTo(const Object& other) const {
    return dot(forward(), normalized(other.position() - position()));
}

std::vector<Object*> WeaponBase::targetsAhead(float leastCosine, float range) const {
    const auto away = [&](const Object* other) { return distance(other->position(), position()); };
    std::vector<Object*> targets;
    for (const std::string& targetTag : TargetTag) {
        std::vector<Object*> tagged = scene().findAllByTag(targetTag);
        std::erase_if(tagged, [&](const Object* other) {
            return cosineTo(*other) < leastCosine || away(other) >= range;
        });
        // Distances of 30, 120 and 60 become 120, 60, 30; equal ones keep the scene's order.
        std::ranges::stable_sort(tagged, std::greater{}, away);
        targets.insert(targets.end(), tagged.begin(), tagged.end());
    }
    return targets;
}

}  // namespace game
