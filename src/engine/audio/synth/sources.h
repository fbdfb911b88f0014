#pragma once

#include "engine/audio/synth/wave.h"

namespace engine::synth {

Wave sine(const Curve& hertz, float seconds);
Wave saw(const Curve& hertz, float seconds);
Wave square(const Curve& hertz, float seconds);

/// White noise; the same `seed` gives the same noise.
Wave noise(float seconds, int seed = 0);
/// Sparse clicks of uneven strength.
Wave crackle(const Curve& clicksPerSecond, float seconds, int seed = 0);
/// A plucked string.
Wave pluck(float hertz, float seconds);

}  // namespace engine::synth
