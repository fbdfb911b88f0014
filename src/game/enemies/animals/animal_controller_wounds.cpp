/*
 * Takes an animal from a hit to its removal. `ApplyDamage` lowers the health and passes a fatal
 * hit to `MakeDead`, which a hunter also calls directly for its prey. `MakeDead` stops the animal,
 * reports the kill to the level and leaves the carcass for a while.
 */
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/core/game_controller.h"
#include "game/core/tags.h"
#include "game/economy/goals/progress_reports.h"
#include "game/enemies/animals/animal_animation_controller.h"
#include "game/enemies/animals/animal_controller.h"
#include "game/enemies/common_enemy_behaviour.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float carcassTime = 8;  // Seconds.

}  // namespace

void AnimalController::ApplyDamage(float damageVal, std::string_view partName) {
    if (isDead() || isGameOver) return;
    const bool toTheHead = partName == bodyPart::head;
    logInfo("Got it {}", partName);
    health -= damageVal;
    if (health <= 0) {
        if (toTheHead) reportAchievement(AchievementType::animalHeadShot);
        MakeDead(false, toTheHead ? KillShot::head : KillShot::body);
    } else {
        playOneOf(hitSound);
        object().send("gotHitAtBase");
    }
    // The badge follows fatal hits and survived ones alike.
    if (animalID == 1 || isMarked() || isBeast()) {
        hub().gameSceneController->ShowShotBadge(partName);
    }
}

void AnimalController::MakeDead(bool deadByOtherAnimal, KillShot shot) {
    // Keeps a second call from counting the kill twice.
    if (isDead()) return;
    health = 0;
    stopNavMeshAgent();
    animalState = State::dead;
    animationCtrl->PlayDieAnim();
    object().tag = tag::untagged;
    // The carcass lies there for 8 s, and its parts must not take part in collisions meanwhile.
    for (Collider* part : object().getAllInChildren<Collider>()) part->setEnabled(false);

    reportKill(deadByOtherAnimal, shot);
    // A dead hunter no longer reaches `dropTarget`, so its prey is released here.
    if (isOtherAnimalPointed) hub().gameSceneController->AnimalInSafe();
    destroy(object(), carcassTime);
    playOneOf(deadClips);
}

void AnimalController::reportKill(bool deadByOtherAnimal, KillShot shot) const {
    using enum EnemyKillType;
    GameSceneController& level = *hub().gameSceneController;
    // The mark is tested first, so a marked beast counts as a marked animal; an unmarked beast
    // reports nothing here.
    if (isMarked()) {
        level.IncrementEnemiesCountWithTypeNew(markedAnimal, shot);
        reportAchievement(AchievementType::markedAnimalKilled);
        reportTask(TaskType::markedAnimalKilled);
    } else if (!isBeast()) {
        level.IncrementEnemiesCountWithTypeNew(
            deadByOtherAnimal ? preyKilledByAnimal : preyKilledByPlayer, KillShot::body);
    }
}

}  // namespace game
