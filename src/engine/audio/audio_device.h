#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Makes the running engine's sound heard on the default device, and starts to synthesise
/// `upcoming`, in order, in the background. With no device it logs one line and returns false.
bool openAudioDevice(const std::vector<AudioClip>& upcoming);

}  // namespace engine
