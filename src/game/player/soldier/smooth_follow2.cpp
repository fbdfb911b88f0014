/*
 * Eases its object towards a point set off from the target, then turns it to look at the target.
 */
#include "game/player/soldier/smooth_follow2.h"

#include "engine/scene/game_time.h"

namespace game {

using namespace engine;

void SmoothFollow2::onLateFrame() {
    const Vec3 wanted =
        target->worldPose().toWorld({0, height, followBehind ? -distance : distance});
    object().setPosition(lerp(position(), wanted, damping * deltaTime()));

    // Taken after the move, so that it looks from the new position.
    const Quat facing = lookRotation(target->position() - position(), target->up());
    object().setRotation(smoothRotation ? slerp(rotation(), facing, rotationDamping * deltaTime())
                                        : facing);
}

}  // namespace game
