/*
 * Works out how loud a voice is at the ear, and uses that to choose which voices to keep when
 * there are too many.
 */
#include "engine/audio/voice.h"

#include <algorithm>

namespace engine {

float Voice::volumeAt(Vec3 ear) const {
    const float metres = distance(position, ear);
    if (!spatial || metres <= minDistance) return volume;
    // The fade brings the inverse-distance curve, which alone never ends, down to 0 at
    // `maxDistance`.
    return volume * minDistance / metres * (1 - smoothStep(maxDistance / 2, maxDistance, metres));
}

std::vector<const Voice*> mostAudible(std::span<const Voice> voices, Vec3 ear, std::size_t limit) {
    std::vector<const Voice*> heard;
    for (const Voice& voice : voices) {
        if (!voice.paused && !voice.held && !voice.finished() && voice.volumeAt(ear) > 0) {
            heard.push_back(&voice);
        }
    }
    // This list is still in the order of `voices`; it is sorted only when some must go.
    if (heard.size() <= limit) return heard;

    // Pairs compare by their first member, so loudness decides only within a group.
    const auto importance = [ear](const Voice* voice) {
        const float left = voice->loop ? 1 : 1 - voice->time / voice->clip.length();
        return std::pair(!voice->spatial && !voice->oneShot, voice->volumeAt(ear) * left);
    };
    std::ranges::stable_sort(heard, std::greater{}, importance);
    heard.resize(limit);
    return heard;
}

}  // namespace engine
