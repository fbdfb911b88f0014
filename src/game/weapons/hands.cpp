/*
 * Carries out a melee blow or a grenade throw when the hand is told to. Both refuse while a clip
 * is playing, then start the sound, the clip and a routine that waits for the moment in the clip
 * when the blow lands or the grenade leaves.
 */
#include "game/weapons/hands.h"

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/tags.h"
#include "game/core/takes.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

void meleeWeapon::melee() {
    auto& myanimation = object().require<ClipPlayer>();
    if (myanimation.isPlaying()) return;
    myAudioSource->pitch = variedPitch();
    myAudioSource->play(attackSound);
    myanimation.play(cosmeticChance().pick(attackAnims));
    start(landBlow());
}

Routine meleeWeapon::landBlow() {
    co_await seconds(firedelay);
    rayfirer->require<raycastfire>().fireMelee();
}

void throwgrenade::throwstuff() {
    if (!player) player = scene().findByTag(tag::player);
    auto& inventory = player->require<weaponselector>();
    auto& myanimation = object().require<ClipPlayer>();
    if (myanimation.isPlaying() || inventory.grenade < 1) return;

    --inventory.grenade;
    // The grenade is already off the count but not yet spawned; onDisable gives it back if the
    // hand is hidden in between.
    inHand_ = true;
    start(throwprojectile(ejectdelay));
    myAudioSource->pitch = variedPitch();
    myAudioSource->play(throwSound);
    myanimation.play(throwAnim);
}

Routine throwgrenade::throwprojectile(float waitTime) {
    co_await seconds(waitTime);
    // Cleared before the spawn, so a grenade that has left is not refunded.
    inHand_ = false;
    Object& thrown = spawn(projectile, position(), rotation());
    // A throwforce of 200 gives 50 up and 200 forward.
    thrown.require<Rigidbody>().addRelativeForce({0, 0.25f * throwforce, throwforce});
}

void throwgrenade::onDisable() {
    if (!std::exchange(inHand_, false) || !player) return;
    if (auto* inventory = player->get<weaponselector>()) ++inventory->grenade;
}

}  // namespace game
