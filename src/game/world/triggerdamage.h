#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace game {

/// A trigger volume that sends "Damage" upwards from whatever stays inside it.
class triggerdamage : public engine::Component, public engine::ContactListener {
public:
    float damage = 5;  ///< A second.
    /// The particle systems below these show it at work: on anything, and on flesh.
    engine::Ref<engine::Object> particles, bloodparticles;
    engine::AudioClip impactsound;
    engine::Ref<engine::AudioSource> myAudioSource;
    bool setOn = false;

    void onStart() override { rest(); }
    void onFrame() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider&) override { rest(); }

private:
    void rest();

    engine::Ref<engine::Collider> victim_;  ///< The latest, which may end without leaving.
    bool working_ = false;                  ///< Its sound and particles are on.
};

}  // namespace game
