#pragma once

#include <string>

#include "engine/render/particle_system.h"

/// The ingredients of effects. Each is a style that a caller may adjust before it adds it.
namespace content::effects {

/// Adds an emitter as a child that throws its particles along the parent's y axis.
engine::ParticleSystem& addUpward(engine::Object& parent, std::string name,
                                  engine::ParticleStyle style);
/// The same, along the parent's z axis.
engine::ParticleSystem& addForward(engine::Object& parent, std::string name,
                                   engine::ParticleStyle style);

// Bursts. A size is in metres.
engine::ParticleStyle dust(engine::Color color, float size, int count);
engine::ParticleStyle sparks(int count, float speed);
engine::ParticleStyle chips(engine::Color color, float size, int count, float speed);
engine::ParticleStyle spray(engine::Color color, int count, float speed);
engine::ParticleStyle flash(float size);
engine::ParticleStyle fireball(float size);
engine::ParticleStyle ripple(engine::Color color, float size);
engine::ParticleStyle bulletHole(engine::Color rim);
engine::ParticleStyle scorchMark(float size);

// Loops.
engine::ParticleStyle smoke(engine::Color color, float size);
engine::ParticleStyle flames(float size);
/// A flamethrower's stream, about nine metres long.
engine::ParticleStyle flameJet();
/// The puffs that a rocket leaves behind.
engine::ParticleStyle exhaust();

/// Emits nothing by itself: a gun asks for one wisp a shot.
engine::ParticleStyle muzzleSmoke();

}  // namespace content::effects
