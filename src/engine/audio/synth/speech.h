#pragma once

#include <string>

#include "engine/audio/synth/wave.h"

namespace engine::synth {

enum class Speaker { deep, light };

/// English `text` read aloud, with no silence before or after it.
Wave speech(const std::string& text, Speaker speaker);

}  // namespace engine::synth
