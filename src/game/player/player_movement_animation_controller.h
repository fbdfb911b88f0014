#pragma once

#include "engine/nav/path_follower.h"

namespace game {

/// Carries a rig along the path that the level gives it.
class PlayerMovementAnimationController : public engine::Component {
public:
    enum class PlayerType { FPS = 0, thirdPS = 1, vehicle = 2 };

    PlayerType playerType = PlayerType::FPS;
    engine::Ref<engine::PathFollower> hMove;  ///< May be null.

    /// Sets off along `p`.
    void setPath(engine::Path* p);
    void StartPathMove();
    void PausePathMove();
    /// For good: the follower is disabled.
    void StopPathMove();
};

}  // namespace game
