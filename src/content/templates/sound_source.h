#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "game/core/constants.h"

namespace content {

/// A source of sound effects, muted if the player has turned them off.
inline engine::AudioSource& addSoundSource(engine::Object& object) {
    auto& source = object.add<engine::AudioSource>();
    source.mute = !game::Constants::isSoundOn();
    return source;
}

}  // namespace content
