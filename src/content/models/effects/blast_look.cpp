/*
 * Sets an explosion upright when it starts, fades its light and marks the ground below. The fade
 * runs as a routine over several frames; the mark is placed at once and removes itself later.
 */
#include "content/models/effects/blast_look.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace content::effects {

using namespace engine;

void BlastLook::onStart() {
    object().setRotation({});
    start(glow());

    constexpr float lift = 0.3f;  // A blast that lies on the ground may be a little inside it.
    const auto ground =
        physics().raycastScenery(position() + axis::up * lift, -axis::up, lift + reach);
    // In mid-air there is no mark, but the light has already started.
    if (!ground) return;
    // Lifted slightly, so that mark and ground do not flicker through each other.
    const Vec3 place = ground->point + ground->normal * 0.03f;
    destroy(spawn(groundMark, place, rotationBetween(axis::up, ground->normal)),
            groundMarkLifetime);
}

Routine BlastLook::glow() {
    constexpr float brightest = 0.8f;
    constexpr float duration = 0.45f;
    for (float left = duration; left > 0; left -= deltaTime()) {
        light->intensity = brightest * left / duration;
        co_await nextFrame();
    }
    light->setEnabled(false);
}

}  // namespace content::effects
