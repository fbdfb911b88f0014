/*
 * Takes hits off a health and, at zero or below, breaks the object once, ending in a staged blast
 * or in plain removal.
 */
#include "game/world/obstacle_explosion.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/sound_controller.h"
#include "game/weapons/staged_blast.h"

namespace game {

using namespace engine;

namespace {

constexpr float effectLifetime = 3;  // Seconds.
constexpr float vanishDelay = 0.1f;

}  // namespace

void ObstacleExplosion::setDamage(float val) {
    if (destroyed) return;
    health -= val;
    if (health <= 0) ShowEffect();
    // Raised after the break, so a listener that calls `ShowEffect` in answer finds `destroyed`
    // already set.
    damaged(val);
}

void ObstacleExplosion::ShowEffect() {
    if (std::exchange(destroyed, true)) return;
    if (particleEffect) {
        destroy(spawn(particleEffect, position(), rotation()), effectLifetime);
        hub().soundController->PlayBlastSound();
    }
    if (Explosive) return start(blowUp());
    destroy(object(), vanishDelay);
}

Routine ObstacleExplosion::blowUp() {
    // Hides the mesh at once, while the object itself stays until the blast has been awaited.
    if (auto* mesh = object().get<MeshRenderer>()) mesh->setEnabled(false);
    const Blast blast{.radius = ExplosionRadius,
                      .reportDelay = 0.2f,
                      .pause = 0.02f,
                      .obstacleDamage = 0,
                      .pushesEverything = true};
    co_await stagedBlast(object(), blast);
    co_await nextFrame();
    destroy(object(), vanishDelay);
}

}  // namespace game
