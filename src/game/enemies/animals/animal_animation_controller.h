#pragma once

#include <vector>

#include "engine/anim/state_machine.h"
#include "engine/scene/component.h"

namespace game {

/// Sets the parameters of the `Animator` on an animal's object.
class AnimalAnimationController : public engine::Component {
public:
    /// If there are any, one of them is drawn and replaces the animator's own.
    std::vector<engine::StateMachinePtr> runTimeAnimators;

    void PlayIdle();
    void PlayWalk();
    void PlayRunning();
    void PlayAttackAnim();
    void StopWalk() { set("Walk", false); }
    void StopRunning() { set("Run", false); }
    void StopAttackAnim() { set("Attack", false); }
    void PlayEat() { set("Eat", true); }
    void StopEat() { set("Eat", false); }
    void PlayHitAnim();
    void PlayDieAnim();

    void onCreate() override;

private:
    engine::Animator& animator() const;
    void set(std::string_view parameter, bool value);
};

}  // namespace game
