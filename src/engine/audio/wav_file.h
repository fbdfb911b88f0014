#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Samples in -1..1 as 16-bit numbers; louder ones are clipped.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);

/// Writes a mono 16-bit WAV file at `sampleRate`, or throws an `Error`.
void saveWav(const std::vector<float>& samples, const std::filesystem::path& file);

}  // namespace engine
