#pragma once

#include "engine/audio/synth/wave.h"

/// These turn recipes into clips of `length` seconds whose loudest sample is `peak`.
namespace content::sounds {

using Recipe = std::function<engine::synth::Wave()>;

/// Music, speech or a signal: always at its own pitch.
engine::AudioClip cue(std::string name, float length, float peak, Recipe recipe);

/// A noise of the world, whose pitch differs a little from play to play.
engine::AudioClip effect(std::string name, float length, float peak, Recipe recipe);

/// Three versions of an effect; the recipe is told which, from 0.
std::vector<engine::AudioClip> takes(const std::string& name, float length, float peak,
                                     const std::function<engine::synth::Wave(int)>& recipe);

/// A loop of beats or notes, whose tails ring on into the next round.
engine::AudioClip cycle(std::string name, float length, float peak, Recipe recipe);

/// A loop of a steady sound, which begins where it crosses zero so as to start from silence
/// without a click. The recipe is told how many seconds to make.
engine::AudioClip drone(std::string name, float length, float peak,
                        std::function<engine::synth::Wave(float)> recipe);

}  // namespace content::sounds
