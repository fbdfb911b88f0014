/*
 * Alternates between placing a bomb and setting it off, with bombready as the switch. shoot()
 * starts setbomb(), which spends a round and stores bombInstance through placebomb(). The next
 * pull goes to setfire(), which detonates that instance and clears the switch.
 */
#include "game/weapons/arsenal/remoter.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/weapons/arsenal/explosives.h"

namespace game {

using namespace engine;

remoter::remoter() {
    handling.aim = AimControl::none;
    rules.autoFires = false;
}

void remoter::ready() {
    bombready = false;
    handbomb->setActive(currentammo > 0);
    Firearm::ready();
}

void remoter::operate() {
    if (busy()) return;
    // feed() is left alone while a bomb waits to be set off.
    if (!bombready) feed();
    if (!triggerPulled() || reloading()) return;
    if (bombready) return setfire();
    fire();
}

Routine remoter::setbomb() {
    playFireSound(placeSound);
    co_await seconds(perform(placeAnim) / 2);
    --currentammo;
    handbomb->setActive(false);
    placebomb();
    bombready = true;
}

void remoter::placebomb() {
    const Ray view{weaponcamera->position(), weaponcamera->forward()};
    const std::optional<RayHit> hit = physics().raycast(view.origin, view.direction, reach, mask);
    Object& bomb = spawn(bombprefab, bombposition->position(), bombposition->rotation());
    bombInstance = bomb.require<remotebomb>();
    // With nothing in reach the bomb keeps its body and starts from bombposition.
    if (!hit) return;
    // Physics could otherwise push or drop the bomb, which from here on has to stay fixed to its
    // new parent.
    bomb.require<Collider>().setEnabled(false);
    bomb.require<Rigidbody>().setEnabled(false);
    bomb.setParent(&hit->object());
    bomb.setPosition(hit->point);
    bomb.setRotation(rotationBetween(axis::forward, hit->normal));
}

void remoter::setfire() {
    if (bombInstance) bombInstance->detonate();
    playFireSound(fireSound);
    perform(fireAnim);
    bombready = false;
    handbomb->setActive(currentammo > 0);
}

Routine remoter::setreload() {
    handbomb->setActive(true);
    return changeMagazine(readyAnim, reloadSound);
}

}  // namespace game
