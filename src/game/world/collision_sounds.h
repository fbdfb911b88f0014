#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

// Both play on their object's `AudioSource` when that is free, and need at least two clips.
namespace game {

/// Sounds at any collision.
class footsounds : public engine::Component, public engine::ContactListener {
public:
    std::vector<engine::AudioClip> Sounds;

    void onCollisionEnter(const engine::Collision&) override;
};

/// Sounds at a collision faster than 2 m/s.
class ImpactAudio : public engine::Component, public engine::ContactListener {
public:
    std::vector<engine::AudioClip> impactSounds;

    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
