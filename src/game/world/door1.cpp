#include "game/world/door1.h"

#include "engine/input/virtual_input.h"
#include "engine/scene/game_time.h"
#include "game/core/tags.h"
#include "game/player/virtual_controls.h"

namespace game {

using namespace engine;

void door1::onTriggerEnter(Collider& other) {
    if (other.object().tag == tag::player) player_ = other;
}

void door1::onTriggerExit(Collider& other) {
    if (&other == player_.get()) player_ = nullptr;
}

// The button is read here and not with the contacts, of which a frame may have two or none.
void door1::onFrame() {
    if (player_ && canOpen && virtualInput().wentDown(control::action)) {
        myAudioSource2->playOneShot(actionsound);
        opendoor = !opendoor;
    }
    slide();
}

void door1::slide() {
    const Vec3 goal = opendoor ? startposition + moveposition : startposition;
    const Vec3 next = moveTowards(door->localPosition(), goal, speed * deltaTime());
    if (next == door->localPosition()) return myAudioSource->stop();

    door->setLocalPosition(next);
    myAudioSource->loop = true;
    if (!myAudioSource->isPlaying()) myAudioSource->play(moveSound);
}

}  // namespace game
