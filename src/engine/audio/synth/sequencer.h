#pragma once

#include <string_view>

#include "engine/audio/synth/wave.h"

namespace engine::synth {

/// Sounds one note. It may ring on past `seconds`.
using Instrument = std::function<Wave(float hertz, float seconds)>;

/// The frequency of a note such as "A4", "F#3" or "Bb2". Anything else is an `Error`.
float noteHertz(std::string_view note);

/// Plays words that last `step` seconds each: a note, a chord ("D3+F3+A3"), "-" to hold the last
/// one or "." to rest. A "|" marks a bar for the reader, and takes no time.
Wave melody(std::string_view score, float step, const Instrument& instrument);

/// Strikes `drum` to characters that last `step` seconds each: "x" hard, "o" soft, "." not at all.
/// Spaces take no time.
Wave rhythm(std::string_view pattern, float step, const Wave& drum);

}  // namespace engine::synth
