/*
 * Slides the player between listed positions and lowers his view and capsule for a crouch. Button
 * handlers only check limits and set a goal and a flag; onFrame then eases towards that goal. The
 * nav agent is switched on around moves, and off again by a delayed call after a release or a
 * placement. onStart must run before the first crouch, because it records the standing measures
 * that standing up restores.
 */
#include "game/player/soldier/player_movement_controller.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"

namespace game {

using namespace engine;

namespace {

constexpr float crouchedHeight = 1;      // Of the capsule, in metres,
constexpr float crouchedCentre = -1.2f;  // and its middle from the root.
constexpr float crouchEasing = 0.17f;    // The share of the way that a frame covers.
constexpr float crouchLength = 1.5f;     // Seconds.

}  // namespace

void PlayerMovementController::onCreate() {
    agent_ = object().require<NavAgent>();
    capsule_ = object().require<CapsuleCollider>();
}

void PlayerMovementController::onStart() {
    originalCollheight = capsule_->height();
    originalCollCenter = capsule_->centre();
    originalFPSPos = fpsRoot->localPosition();
    // Backdated by the default delay, so that the first move need not wait.
    lastMovementTime = now() - 4;
    lastCrouchTime = now() - 2;
    downTex->setLocalScale({1, 1, 1});
}

void PlayerMovementController::RightPressed() {
    if (moveBy(1) && swayObj) swayObj->send("setChangePosition", true);
}

bool PlayerMovementController::moveBy(int step) {
    const int next = currentIndex + step;
    const auto exists = [&](int index) {
        return index >= 0 && index < std::ssize(playerPositions);
    };
    // The current index is checked too, since the list can be replaced by a shorter one.
    if (!exists(currentIndex) || !exists(next) || now() - lastMovementTime < delay) return false;
    // Neighbouring entries may share a place. Such a step is refused before it can use up the
    // delay or hide the hint.
    if (playerPositions[next]->position() == playerPositions[currentIndex]->position())
        return false;

    moveTex->setActive(false);
    currentIndex = next;
    lastMovementTime = now();
    headFor(next);
    agent_->setEnabled(true);
    return true;
}

void PlayerMovementController::headFor(int index) {
    positionToMove = playerPositions.at(index)->position();
    updatePosition = true;
}

void PlayerMovementController::leftUp() {
    updatePosition = false;
    agent_->setEnabled(true);
    callAfter("setNavmeshOff", 0.6f, &PlayerMovementController::setNavmeshOff);
}

void PlayerMovementController::setPlayerAtIndex(Object& t, int id) {
    // The agent is off while the position is written, then on for two seconds.
    setNavmeshOff();
    t.setLocalPosition(playerPositions.at(id)->localPosition());
    currentIndex = id;
    callAfter("setNavmeshOff", 2, &PlayerMovementController::setNavmeshOff);
    agent_->setEnabled(true);
}

void PlayerMovementController::setNavmeshOff() {
    agent_->setEnabled(false);
}

void PlayerMovementController::crouchPressed() {
    if (now() - lastCrouchTime < 1) return;
    isStanding = !isStanding;
    downTex->setLocalScale({1, isStanding ? 1 : -1, 1});
    crouchPosToMove = isStanding ? originalFPSPos : crouchedRoot;
    capsule_->setHeight(isStanding ? originalCollheight : crouchedHeight);
    // Only the height of the centre changes.
    capsule_->setCentre({originalCollCenter.x, isStanding ? originalCollCenter.y : crouchedCentre,
                         originalCollCenter.z});
    lastCrouchTime = now();
    updatecrouchPosition = true;
}

Vec3 PlayerMovementController::wayLeft() const {
    return updatePosition ? positionToMove - object().localPosition() : Vec3{};
}

void PlayerMovementController::onFrame() {
    if (updatePosition) {
        // At speed 1, a frame of 0.02 seconds covers 2% of what is left, so he slows as he nears.
        object().setLocalPosition(
            lerp(object().localPosition(), positionToMove, deltaTime() * speed));
    }
    if (updatecrouchPosition) {
        // Each frame leaves 83% of the gap, so about 16% remains after ten frames.
        fpsRoot->setLocalPosition(lerp(fpsRoot->localPosition(), crouchPosToMove, crouchEasing));
        updatecrouchPosition = now() - lastCrouchTime <= crouchLength;
    }
}

}  // namespace game
