/*
 * Declares the sounds of impacts, movement and surroundings: lists of takes to vary between plays,
 * single clips, and loops for whatever lasts.
 */
#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

// `last` must keep naming the final surface, so that code can loop over them or size a table by
// it. A new surface also needs its own case in bulletImpacts, which otherwise returns an empty
// list.
enum class Surface { dirt, concrete, wood, metal, glass, water, flesh, last = flesh };

/// Each list has three takes.
std::vector<engine::AudioClip> bulletImpacts(Surface surface);
std::vector<engine::AudioClip> ricochets();
std::vector<engine::AudioClip> shellDrops();
std::vector<engine::AudioClip> explosions();
/// A crate, a grenade or a body that lands on something.
std::vector<engine::AudioClip> knocks();
std::vector<engine::AudioClip> footsteps();

engine::AudioClip jump();
engine::AudioClip land();
engine::AudioClip meleeHit();
engine::AudioClip arrowHit();
engine::AudioClip fireBurst();
engine::AudioClip crateBreak();
engine::AudioClip glassBreak();
engine::AudioClip splash();
engine::AudioClip doorLatch();
engine::AudioClip pickUp();

/// These loop.
engine::AudioClip walkLoop();
engine::AudioClip runLoop();
engine::AudioClip crouchLoop();
engine::AudioClip climbLoop();
engine::AudioClip gallopLoop();
engine::AudioClip wind();
engine::AudioClip burning();
engine::AudioClip flowingWater();
engine::AudioClip doorSlide();

}  // namespace content::sounds
