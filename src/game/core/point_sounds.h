#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"

// Sounds that are heard once from a place in the world, unless the player has turned sound off.
namespace game {

/// An empty clip plays nothing.
void playSoundAt(const engine::AudioClip& clip, engine::Vec3 point, float volume = 1);
/// Any one of `takes`, which may be empty.
void playAnySoundAt(const std::vector<engine::AudioClip>& takes, engine::Vec3 point,
                    float volume = 1);

}  // namespace game
