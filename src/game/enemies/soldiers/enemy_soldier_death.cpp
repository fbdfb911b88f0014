/*
 * Takes a soldier from his last hit to his removal. canDie stops his calls, path and animation,
 * hands the body to the ragdoll, and schedules the kill report and the destruction of the object,
 * which stays for 4 s so that the fall can be seen.
 */
#include "game/enemies/soldiers/enemy_soldier.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/chance.h"
#include "engine/scene/object.h"
#include "game/core/sound_controller.h"
#include "game/enemies/soldiers/enemy_animation_controller.h"
#include "game/enemies/soldiers/vx_ragdoll_controller.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

void EnemySoldier::canDie() {
    enemyState = State::dead;
    // Must come before the callAfter below, or it would cancel the kill report along with the
    // pending fire and HideOrRun calls.
    cancelCalls();
    halt();
    enemyAnimator->StopHideAnimation();
    stopPath();
    DiedWithCollider();
    callAfter("decrementWithDelay", delayDestroy, &EnemySoldier::decrementWithDelay);
    destroy(object(), 4);

    if (cosmeticChance().chance(0.5f)) return hub().soundController->PlayGivenSound(deadSound);
    playHere(deadSound);
}

void EnemySoldier::DiedWithCollider() {
    // A running Animator would go on posing the bones and fight the ragdoll.
    object().require<Animator>().setEnabled(false);
    auto* ragdoll = object().get<VxRagdollController>();
    if (!ragdoll) return;

    // His hit boxes would prop the body up, and catch shots meant for the living.
    for (Collider* hitBox : object().getAllInChildren<Collider>()) hitBox->setEnabled(false);
    auto* body = object().get<Rigidbody>();
    if (!body) body = &object().add<Rigidbody>();
    body->setVelocity(forward());
    body->useGravity = true;
    if (canUseForce) {
        // The push points backwards, against the way he faces, and its strength is drawn from 4000
        // up to, but not including, 7000.
        const Vec3 push = -forward() * static_cast<float>(chance().range(4000, 7000));
        body->addForce(push);
        body->addTorque(push);
    }
    ragdoll->setEnabled(true);
    ragdoll->EnableRagdoll();
}

void EnemySoldier::decrementWithDelay() {
    if (const auto level = hub().gameSceneController) {
        level->IncrementEnemiesCountWithTypeNew(EnemyKillType::soldier,
                                                isheadShot ? KillShot::head : KillShot::body);
    }
}

}  // namespace game
