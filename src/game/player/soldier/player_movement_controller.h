#pragma once

#include "engine/scene/object.h"

namespace engine {
class CapsuleCollider;
class NavAgent;
}  // namespace engine

namespace game {

/// Moves the player between fixed cover positions, and crouches him behind them.
class PlayerMovementController : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static constexpr engine::Vec3 crouchedRoot{0, -2.6f, 0};  ///< Where a crouch takes `fpsRoot`.

    std::vector<ObjectRef> playerPositions;  ///< From left to right.
    int currentIndex = 1;
    float delay = 4;    ///< Seconds between two moves.
    float speed = 1;    ///< How quickly he closes on a position, per second.
    ObjectRef swayObj;  ///< Is sent "setChangePosition" on a move to the right. May be null.
    ObjectRef moveTex;  ///< A hint, shown until the first move.
    ObjectRef downTex;  ///< The crouch button's picture, upside down while he crouches.
    ObjectRef fpsRoot;  ///< The camera's root.
    bool isStanding = true;

    void leftPressed() { moveBy(-1); }
    void RightPressed();
    /// At most once a second.
    void crouchPressed();

    /// He moves towards the first or the third position for as long as a button is held.
    void LeftDown() { headFor(0); }
    void rightDown() { headFor(2); }
    void leftUp();
    void rightUp() { leftUp(); }

    void setPlayerPositions(const std::vector<ObjectRef>& positions) {
        playerPositions = positions;
    }
    /// Puts `t` at position `id`, which becomes the current one.
    void setPlayerAtIndex(engine::Object& t, int id);
    void setNavmeshOff();

    /// What is left of the way to the position that he is heading for.
    engine::Vec3 wayLeft() const;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    /// False if the move is refused.
    bool moveBy(int step);
    void headFor(int index);

    engine::Ref<engine::NavAgent> agent_;
    engine::Ref<engine::CapsuleCollider> capsule_;
    float lastMovementTime = 0;
    bool updatePosition = false;
    engine::Vec3 positionToMove;
    float lastCrouchTime = 0;
    bool updatecrouchPosition = false;
    engine::Vec3 crouchPosToMove;
    engine::Vec3 originalFPSPos;
    float originalCollheight = 0;
    engine::Vec3 originalCollCenter;
};

}  // namespace game
