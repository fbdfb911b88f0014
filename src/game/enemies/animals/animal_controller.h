#pragma once

#include <optional>

#include "engine/nav/nav_agent.h"
#include "game/enemies/animals/common_animal_model.h"
#include "game/level/enemy_kill_type.h"

namespace game {

class AnimalAnimationController;

/// An animal. Any of them wanders, and flees while it is alerted; an attacker goes for the player,
/// and a hunter for prey. It sits on a root tagged "Enemy", with a `NavAgent` that moves it and an
/// `AnimalAnimationController`. Its attacks and its wounds each have a source file.
class AnimalController : public CommonAnimalModel {
public:
    /// Busy with the player or with prey: it neither roams nor flees.
    bool isfollowingPlayer = false;
    bool isAlerted = false;
    bool isGameOver = false;
    bool isGameStarted = false;
    bool isOtherAnimalPointed = false;  ///< It has picked a prey, which counts as in danger.
    bool thisAnimalPointed = false;     ///< A hunter has seized it, and it never moves again.
    engine::Ref<AnimalController> targetAnimal;
    /// Where it takes the player to be: a little off, and up to 3 s ago.
    engine::Vec3 playerPos;

    /// The animal that `part` belongs to, by its root, or null.
    static AnimalController* of(engine::Object& part);

    /// A hit that it survives sends its object "gotHitAtBase". The dead take no harm, nor does any
    /// animal while the game is over.
    void ApplyDamage(float damageVal, std::string_view partName);
    /// Reports the kill, once, as its role asks.
    void MakeDead(bool deadByOtherAnimal, KillShot shot);

    void GameStarted();
    void GameOver() { isGameOver = true; }
    void GameRetried();
    /// For 8 or 9 s from the last call.
    void Alerted();
    /// Metres from `playerPos` within which an attacker stops and bites.
    float attackDistance() const;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onFrame() override;

private:
    void roam();
    bool hasFinishedLeg() const;
    /// Sets off for a random point, if it finds one.
    void roamOn(State gait);
    /// A point of the navigation mesh that is worth the walk.
    std::optional<engine::Vec3> RandomPoint(engine::Vec3 center, float range) const;
    void setOff(State gait, float speed);
    void headFor(engine::Vec3 point);
    void PlayWalk();
    void SetIdle();
    void SetAttackingState();
    void stopNavMeshAgent();
    void cancelAlert();

    void GetPlayerPos();
    /// Whether an attacker is alerted. One that has long been quiet near the player alerts itself.
    bool CheckForAlert();
    void closeInOnPlayer();
    void bite();
    void attackOnPlayerDetected();
    void facePlayer();

    void hunt();
    void GetTargetAnimal();
    void chasePrey();
    /// A hunter seizes this animal.
    void animalTargetted();
    void ResumeAfterkilling();
    void dropTarget();
    void reportKill(bool deadByOtherAnimal, KillShot shot) const;

    engine::Ref<AnimalAnimationController> animationCtrl;
    engine::Ref<engine::NavAgent> agent;
    float lastAttackTime = 0;  ///< Game time of the level's start, the last bite or the last hunt.
    float lastStayTime = 0;
    float nextSearchTime_ = 0;             ///< When a hunter that found no prey looks again.
    float animalDetectTime = 0;            ///< When it seized its prey.
    float positionChangeTime = 0;          ///< When it chose its destination.
    float stayTime = 0;                    ///< Seconds that it rests.
    float positionChangeTimeConstant = 0;  ///< Seconds that it allows itself to get there.
    float randomRange = 0;                 ///< Metres by which it misplaces the player, in x and z.
};

}  // namespace game
