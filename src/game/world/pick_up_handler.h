#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace game {

/// A trigger volume that gives the player a few rounds each time that they walk into it.
class PickUpHandler : public engine::Component, public engine::ContactListener {
public:
    static constexpr int rounds = 8;

    engine::AudioClip pickUpSound;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
