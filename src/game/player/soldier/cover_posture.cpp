/*
 * Each frame turns the distance still to go, as the cover controller gives it, into the movement
 * input and crouch weight of the soldier on the same object.
 */
#include "game/player/soldier/cover_posture.h"

#include "engine/anim/clip_player.h"
#include "engine/scene/game_time.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/player_movement_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float arrivalDistance = 0.45f;  // Metres.
constexpr float diagonalShare = 0.38f;    // Splits the circle into eight equal sectors.
constexpr float crouchRate = 8;           // Per second.
constexpr float stoop = 0.3f;             // How much of the crouch he keeps while running.

}  // namespace

void CoverPosture::onStart() {
    soldier_ = object().require<PlayerControllerMain>();
    cover_ = object().require<PlayerMovementController>();
    soldier_->_anim->addClip(crouchClip).layer = crouchLayer;
}

void CoverPosture::onFrame() {
    // In his own axes, so x is to his right and z is ahead.
    const Vec3 way = flattened(inverted(rotation()) * cover_->wayLeft());
    const bool running = length(way) > arrivalDistance;
    // An axis counts only if it holds enough of the way: for (1, 0, 3) the limit is 0.38 * 3.16 =
    // 1.2, so he runs straight ahead. The parts are metres, and as `onStep` only cuts input longer
    // than 1, he slows down over the last metre.
    const auto input = [&](float part) {
        return running && std::abs(part) > diagonalShare * length(way) ? part : 0;
    };
    soldier_->_Mover(input(way.x), input(way.z));

    const float wanted = cover_->isStanding ? 0 : running ? stoop : 1;
    crouch_ = lerp(crouch_, wanted, crouchRate * deltaTime());
    soldier_->_anim->play(crouchClip->name).weight = crouch_;
}

}  // namespace game
