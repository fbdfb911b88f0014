/*
 * Offers the music as finished clips: themes made with cycle, stings made with cue.
 */
#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// These three loop.
engine::AudioClip menuTheme();
engine::AudioClip introTheme();
engine::AudioClip combatTheme();

engine::AudioClip victorySting();
engine::AudioClip gameOverSting();

}  // namespace content::sounds
