/*
 * Turns objects a little each frame, by an angle scaled with the frame time, or sets the rotation
 * outright for the billboard.
 */
#include "game/world/turning.h"

#include "engine/input/input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace game {

using namespace engine;

void Billboard::onCreate() {
    if (AutoInitCamera) Active = true;
    myContainer = scene().create("Billboard_" + object().name, position());
    // Has to come first: after the next line the object's parent is the container itself.
    myContainer->setParent(object().parent());
    object().setParent(myContainer.get());
}

void Billboard::onFrame() {
    if (AutoInitCamera) camera = Camera::main();
    if (!Active || !camera) return;
    myContainer->setRotation(lookRotation(-camera->forward(), camera->object().up()));
}

void RotationHelper::onFrame() {
    object().rotate({10 * multiplier * deltaTime(), 0, 0});
}

void CharacterRotation::onFrame() {
    const auto& touches = input().pointers();
    const bool dragged = !touches.empty() && touches.front().phase == TouchPhase::moved;
    // A drag of 10 gives a rate of 8 against the idle 0.1; a finger that rests counts as idle.
    const float rate = dragged ? 0.8f * touches.front().delta.x : 0.1f;
    object().rotate({0, -rate * speed * deltaTime(), 0});
}

}  // namespace game
