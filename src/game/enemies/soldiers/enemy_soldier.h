#pragma once

#include <optional>
#include <vector>

#include "game/enemies/common_enemy_behaviour.h"

namespace engine {
class BoxCollider;
class PathFollower;
}  // namespace engine

namespace game {

class EnemyAnimationController;
class GameSceneController;

/// The soldier that most levels are made of. He stands at his post or follows a path, fires in
/// phases, and between them hides, reloads or runs on, as his behaviour id says. His object needs
/// a path follower, a box collider and an `EnemyAnimationController`. His movement, his fire and
/// his death each have a source file.
class EnemySoldier : public CommonEnemyBehaviour {
public:
    int pathIndex = -1;                ///< His spawn slot; with -1 he arrives unalerted.
    std::vector<int> stopPoint{2, 4};  ///< Waypoints at which he stops to fire.

    EnemySoldier();

    /// Right after he is made and given his path.
    void setInitials(const EnemyMeta& meta, int pathIndexRef);
    /// The level has begun.
    void StartWalking();
    void reachedAtPoint(int point);
    /// The moment in the throwing clip at which the grenade leaves his hand.
    void ThrowGernade();

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    enum class FireMode { none, bursts, ownProjectile, grenade };

    void Alerted();
    void GameRetried();
    void gotHitAtBase();
    void StartRunning();
    void changeWalkTorunning();
    void setOff(float pace);
    void runOn();
    void stopPath();
    void halt();
    void HideOrRun();
    void ReduceHideCollider();
    void restoreCollider();
    void facePlayer();
    void standUpright();
    /// While his path does not carry him, his legs rest and he may turn on the spot.
    void matchMovement();

    FireMode fireMode() const;
    void beginPhaseAtStop();
    void checkToFire();
    void beginBursts();
    void endPhaseAfter(float shortest, float longest);
    void growDamageEvery(float period);
    void fire();
    engine::Routine enemyFire();
    void shoot(engine::Vec3 target, engine::Vec3 spread);
    void GernadeFire();
    void playFireSound();

    void canDie();
    void DiedWithCollider();
    void decrementWithDelay();

    engine::Ref<GameSceneController> refGameSceneCont;
    engine::Ref<engine::PathFollower> enemyMovement;
    engine::Ref<EnemyAnimationController> enemyAnimator;
    engine::Ref<engine::BoxCollider> collider;
    engine::Vec3 originalCollSize;
    engine::Vec3 originalCollCenter;
    float fireTime = 0;   ///< When the last fire phase began.
    float startTime = 0;  ///< When his damage last grew.
    float alertTime = 0;
    int lastPoint = 0;
    bool gameOver = false;
    bool onceAlerted = false;
    bool hasSetOff_ = false;
    std::optional<engine::Quat> turningTo_;
};

}  // namespace game
