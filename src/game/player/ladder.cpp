/*
 * Tells a climbing player where the ladder is, by writing the climb fields while the player stays
 * in the volume and clearing the flag on exit. Colliders without the player tag are ignored.
 */
#include "game/player/ladder.h"

#include "game/core/tags.h"
#include "game/player/playercontroller.h"

namespace game {

using namespace engine;

namespace {

playercontroller* climberOf(Collider& collider) {
    Object& object = collider.object();
    return object.tag == tag::player ? object.get<playercontroller>() : nullptr;
}

}  // namespace

void Ladder::onTriggerStay(Collider& other) {
    playercontroller* climber = climberOf(other);
    if (!climber) return;

    const Vec3 bottom = ladderBottom->position();
    const Vec3 delta = ladderTop->position() - bottom;
    // Fraction of the way up: from a bottom at 1 to a top at 5, a climber at 2 gets 0.25. Ends at
    // equal height give 0 instead of a division by zero.
    const float climbed = delta.y == 0 ? 0 : (other.position().y - bottom.y) / delta.y;
    climber->climbladder = true;
    climber->climbdirection = normalized(delta);
    climber->ladderposition = bottom + delta * climbed;
    climber->ladderforward = -forward();
}

void Ladder::onTriggerExit(Collider& other) {
    if (playercontroller* climber = climberOf(other)) climber->climbladder = false;
}

}  // namespace game
