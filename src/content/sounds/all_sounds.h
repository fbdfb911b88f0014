#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// Every clip of the game, once each; those that are needed soonest come first.
std::vector<engine::AudioClip> allSounds();

}  // namespace content::sounds
