#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class AudioSource;

/// One playing of one clip.
struct Voice {
    std::uint64_t id = 0;
    AudioClip clip;
    Ref<AudioSource> source;  ///< Null for a clip played at a point.
    bool oneShot = true;      ///< False for a source's own clip.
    float volumeScale = 1;
    float volume = 1;  ///< `volumeScale` times the source's volume; 0 when muted.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool held = false;  ///< By game time standing still; unlike `paused`, the game does not see it.
    bool spatial = false;
    Vec3 position;
    float minDistance = 1;  ///< Metres, as on `AudioSource`.
    float maxDistance = 1;
    float time = 0;                ///< Seconds into the clip.
    std::uint64_t firstFrame = 0;  ///< The frame in which it began.

    bool finished() const { return !loop && time >= clip.length(); }
    /// Its volume as heard from `ear`.
    float volumeAt(Vec3 ear) const;
};

/// Up to `limit` of the voices that can be heard from `ear`: music and other clips that come from
/// everywhere first, then the loudest, with a one-shot counting for less as it dies away.
std::vector<const Voice*> mostAudible(std::span<const Voice> voices, Vec3 ear, std::size_t limit);

}  // namespace engine
