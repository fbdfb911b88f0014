#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
class Path;
class PathFollower;
}  // namespace engine

namespace game {

class LevelOrganiser;

/// The character of the cut scene, who follows a path and ends the scene 5 s later.
class IntroCharacterMovement : public engine::Component {
public:
    static constexpr float sceneLength = 5;  ///< Seconds.

    void MoveOnPath(engine::Path& path);
    void endSequence();

    void onCreate() override;

private:
    engine::Ref<engine::PathFollower> move;
};

/// On a level's organiser: plays the cut scene of a cleared location. The fight goes on meanwhile.
class LevelCameraAnimationController : public engine::Component {
public:
    /// The first is the character, who carries an `IntroCharacterMovement`.
    std::vector<engine::Ref<engine::Object>> listOfObjects;
    engine::Ref<engine::Object> cam;

    /// The character takes the first player path of the current location.
    void setAnimation();
    void animationComplete();

    void onCreate() override;

private:
    engine::Ref<LevelOrganiser> refLevelOrganiser;
};

/// Lets a message play the player's last animation.
class EndSequenceAnimationController : public engine::Component {
public:
    engine::Ref<engine::Animator> playerAnimator;

    EndSequenceAnimationController() {
        handle("PlayDieAnimation", &EndSequenceAnimationController::PlayDieAnimation);
    }

    void PlayDieAnimation();
};

}  // namespace game
