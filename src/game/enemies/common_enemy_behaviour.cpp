/*
 * Takes an enemy from a hit to either a wound or its death. A survivor plays a sound, shows its
 * bar and is sent "gotHitAtBase"; a fatal hit sets the dead state and then sends "DiedAtBase", so
 * that the object's other components can react.
 */
#include "game/enemies/common_enemy_behaviour.h"

#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/ui/world_bar.h"
#include "game/core/point_sounds.h"

namespace game {

using namespace engine;

namespace {

constexpr float fullBarHealth = 100;
constexpr float barStay = 1.4f;  // Seconds.

}  // namespace

CommonEnemyBehaviour* CommonEnemyBehaviour::of(Object& part) {
    return part.root().get<CommonEnemyBehaviour>();
}

void CommonEnemyBehaviour::ApplyDamage(float damageVal, std::string_view part,
                                       float delayDestroyRef, bool useForce) {
    delayDestroy = delayDestroyRef;
    canUseForce = useForce;
    if (enemyState == State::dead) return HideBar();

    if (part == bodyPart::head) {
        isheadShot = true;
        // An enemy with 100 health would be left at -10, so it dies at 0; one with 250 survives
        // with 140.
        damageVal = headShotDamage;
    }
    health -= damageVal;
    if (health <= 0) {
        // Set before any message goes out, so a handler that deals damage again is turned away
        // above and the death is reported once.
        enemyState = State::dead;
        health = 0;
        isDead = true;
        if (deadSound) playHere(deadClips.empty() ? deadSound : cosmeticChance().pick(deadClips));
        return ObjectDead();
    }
    playHere(hitSound);
    showBar();
    object().send("gotHitAtBase");
}

void CommonEnemyBehaviour::showBar() {
    if (!healthSlider || !canShowSlider) return;
    healthSlider->object().setActive(true);
    healthSlider->setValue(health / (barShowsShare ? startingHealth : fullBarHealth));
    // Drops the hide that an earlier hit left pending, which would otherwise cut this showing
    // short.
    cancelCalls("HideBar");
    callAfter("HideBar", barStay, &CommonEnemyBehaviour::HideBar);
}

void CommonEnemyBehaviour::HideBar() {
    if (healthSlider) healthSlider->object().setActive(false);
}

void CommonEnemyBehaviour::ObjectDead() {
    object().send("DiedAtBase");
    HideBar();
    if (marker) marker->setActive(false);
}

void CommonEnemyBehaviour::enemyOnTarget() {
    targetTime = now();
}

bool CommonEnemyBehaviour::isOntarget() const {
    return now() - targetTime <= 1;
}

void CommonEnemyBehaviour::playHere(const AudioClip& clip) const {
    playSoundAt(clip, position());
}

}  // namespace game
