#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// Sets the parameters of the state machine on a soldier's object.
class EnemyAnimationController : public engine::Component {
public:
    void StartWalking();
    void StopWalking();
    void StartRunning();
    void StopRunning();
    void PlayHideAnimation();
    void StopHideAnimation();
    /// At most once in 1.2 s.
    void PlayHit();
    void PlayReloadAnimation();
    void PlayFireAnimation();
    void PlayAttackAnimation();
    void PlayForwardRole();
    /// One of four, at random.
    void PlayDieAnimation();

    void onCreate() override;

private:
    engine::Ref<engine::Animator> animator;
    float hitLastTime = 0;
};

}  // namespace game
