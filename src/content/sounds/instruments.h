#pragma once

#include "engine/audio/synth/wave.h"

/// The band: a desert lute and reed over strings, brass, bass and drums.
namespace content::sounds {

engine::synth::Wave lute(float hertz, float seconds);
engine::synth::Wave reed(float hertz, float seconds);
engine::synth::Wave strings(float hertz, float seconds);
engine::synth::Wave brass(float hertz, float seconds);
engine::synth::Wave bass(float hertz, float seconds);

engine::synth::Wave warDrum();
engine::synth::Wave handDrum();
engine::synth::Wave snare();
engine::synth::Wave shaker();
engine::synth::Wave cymbal();

}  // namespace content::sounds
