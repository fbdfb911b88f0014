#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

/// Whole effects, added to an object that a template is building. They are only looks: the caller
/// adds the sound, and whatever ends the object's life.
namespace content::effects {

enum class Surface { sand, stone, wood, metal, glass, water, flesh };

/// Whether a hit leaves a hole behind.
enum class Mark { hole, none };

/// A bullet's hit, on a surface whose normal is the object's y axis. The system that it returns
/// is on `root`, and is alive for as long as any part of the effect shows.
engine::ParticleSystem& addImpact(engine::Object& root, Surface surface, Mark mark = Mark::hole);

/// Flash, fire, smoke, debris, a shock wave and a light, about `size` metres across (a grenade is
/// 4). It is upright however `root` is turned, is over in 3 s, and scorches the ground below.
engine::ParticleSystem& addExplosion(engine::Object& root, float size = 4);

/// Flames under a column of smoke.
engine::Object& addFire(engine::Object& parent, float size);

/// An inactive child that flashes along its z axis while it is shown. `size` is its length.
engine::Object& addMuzzleFlash(engine::Object& parent, engine::Vec3 muzzle, float size);

/// A bright streak behind a bullet.
engine::TrailRenderer& addTracer(engine::Object& bullet, engine::Color color, float width = 0.06f);

/// The flame and smoke of a rocket that flies along its z axis. `tail` is its nozzle.
void addRocketTrail(engine::Object& rocket, engine::Vec3 tail);

}  // namespace content::effects
