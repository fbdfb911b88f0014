/*
 * Turns float samples into 16-bit ones and writes them behind a 44-byte WAV header, field by
 * field.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/platform/error.h"

namespace engine {

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // The cast drops the fraction, so 0.5 becomes 16383; -1 becomes -32767, not -32768.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });
    return pcm;
}

void saveWav(const std::vector<float>& samples, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest byte first, as RIFF requires, whatever the machine's own byte order.
    const auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
    };
    constexpr std::size_t sampleBytes = 2;
    const std::size_t dataBytes = samples.size() * sampleBytes;
    out << "RIFF";
    // The bytes after this field: 4 for "WAVE", 24 for the format chunk and 8 for the data chunk's
    // header.
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);  // Bytes of this chunk.
    put(1, 2);   // Plain PCM.
    put(1, 2);   // Channels.
    put(sampleRate, 4);
    put(sampleRate * sampleBytes, 4);
    put(sampleBytes, 2);
    put(sampleBytes * 8, 2);
    out << "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : toPcm16(samples)) put(static_cast<std::uint16_t>(sample), 2);
    // Stream errors stick, so this one check also catches a failed opening.
    if (!out.flush()) throw Error("Cannot write {}", file.string());
}

}  // namespace engine
