#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/platform/error.h"
#include "engine/scene/chance.h"
#include "engine/scene/object.h"

// Ways to keep a repeated sound from sounding the same.
namespace game {

inline float variedPitch(float lowest = 0.9f, float spread = 0.1f) {
    return lowest + spread * engine::cosmeticChance().value();
}

/// Picks the place of any take but the first. Fewer than two are an `Error` that names `owner`.
inline std::size_t laterTake(const std::vector<engine::AudioClip>& takes,
                             const engine::Object& owner) {
    if (takes.size() < 2) throw engine::Error("{} needs at least two sounds", owner.path());
    return engine::cosmeticChance().range(1, static_cast<int>(takes.size()));
}

/// Plays any take but the first, and then makes it the first, so that none comes twice in a row.
inline void playAnotherTake(engine::AudioSource& source, std::vector<engine::AudioClip>& takes) {
    const std::size_t take = laterTake(takes, source.object());
    source.pitch = variedPitch();
    source.play(takes[take]);
    std::swap(takes[take], takes[0]);
}

}  // namespace game
