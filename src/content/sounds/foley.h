#pragma once

#include "engine/audio/synth/sources.h"

/// The small noises that the game's sounds are layered from.
namespace content::sounds {

/// A low blow whose pitch drops to `hertz`.
engine::synth::Wave thump(float hertz, float seconds);
/// A puff of noise round `hertz`.
engine::synth::Wave burst(float hertz, float seconds, int seed = 0);
/// Noise that darkens as it dies away: the body of a shot or a blast.
engine::synth::Wave boom(float brightHertz, float darkHertz, float seconds, int seed = 0);
/// Struck metal.
engine::synth::Wave clang(float hertz, float seconds);
/// Struck wood or plastic.
engine::synth::Wave knock(float hertz, float seconds);
/// A small, tuneful bell.
engine::synth::Wave chime(float hertz, float seconds);
/// A steel part that snaps into place; lower is heavier.
engine::synth::Wave clack(float hertz);
/// One part sliding on another.
engine::synth::Wave scrape(float fromHertz, float toHertz, float seconds);
/// Air or cloth that swells and passes.
engine::synth::Wave whoosh(float hertz, float seconds);
/// Grains and splinters that thin out.
engine::synth::Wave debris(float hertz, float seconds, int seed = 0);
/// A steady fire.
engine::synth::Wave flames(float seconds);
engine::synth::Wave beep(float hertz, float seconds);

/// A factor near 1 that sets one take of a sound apart from the others.
inline float shade(int take) {
    return 0.88f + 0.13f * static_cast<float>(take);
}

}  // namespace content::sounds
