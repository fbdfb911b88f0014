#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class BoxCollider;
class PathFollower;
}  // namespace engine

namespace game {

/// The older soldier, whom a scene places by hand. He has no health and no bullets: he patrols,
/// faces the player and goes through the motions of firing, as his flags say.
class EnemyBehavior : public engine::Component {
public:
    enum class TerroristType { type1, type2 };  ///< Repeated fire, or once in a phase.
    enum class EnemyStatus { Idle, Petrolling, Running, Hide, Shooting, Die };
    /// Only the last two change what follows a fire phase.
    enum class EnemyBehaviorCheck {
        none,
        stopAndFireAndDelay,
        stopAndFireAndStop,
        stopAndFireAndIdleHide,
        stopAndFireContinuous,
    };

    bool canMove = true;  ///< False: he crouches at his post.
    bool runningSoldier = false;
    bool isWalkAndFireStop = false;  ///< After a fire phase he stands still.
    bool isStopAndFire = false;      ///< He fires only at his stop points.
    bool fireAndStop = false;        ///< After a fire phase he crouches there for good.
    TerroristType selected_terroristType = TerroristType::type1;
    EnemyStatus current_status = EnemyStatus::Idle;
    std::vector<int> stopPoint{2, 4};
    float attackDistance = 70;  ///< Metres.
    EnemyBehaviorCheck enemyBehaviourCheck = EnemyBehaviorCheck::none;

    EnemyBehavior() { handle("reachedAtPoint", &EnemyBehavior::reachedAtPoint); }

    void reachedAtPoint(int point);
    /// Reports the kill at once, and falls.
    void canDie();
    /// Flinches, at most once in 1.5 s.
    void Hit();
    void cancelAllInvoke() { cancelCalls(); }
    void cancelPreviousInvokes() { cancelCalls(); }

    void onStart() override;
    void onFrame() override;

private:
    /// True in the one call that first sees the level lost; he then stops.
    bool noticeGameOver();
    bool isInFight() const;
    float distanceToPlayer() const;
    void checkToFire();
    void beginPhase();
    void fire();
    void HideOrRun();
    void moveOnByCheck();
    void moveOn();
    void takePost();
    void crouch(float boxHeight, float boxCentre);
    void lower(std::initializer_list<const char*> parameters);
    void pausePath();
    void stopPath();

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider> collider_;
    engine::Ref<engine::PathFollower> follower_;  ///< May be null.
    engine::Vec3 originalCollSize;
    engine::Vec3 originalCollCenter;
    float fireTime = 0;  ///< When the last fire phase began.
    float timeLastHit = 0;
    bool gameOver = false;
};

}  // namespace game
