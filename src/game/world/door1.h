#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace game {

/// A sliding door, which a player who stands in its trigger works with the "Action" button.
class door1 : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::Object> door;                 ///< The leaf.
    engine::Ref<engine::AudioSource> myAudioSource;   ///< For `moveSound`.
    engine::Ref<engine::AudioSource> myAudioSource2;  ///< For `actionsound`.
    engine::AudioClip moveSound;
    engine::AudioClip actionsound;
    bool canOpen = true;
    float speed = 2;            ///< Metres a second.
    engine::Vec3 moveposition;  ///< From the shut leaf to the open one, in its parent's space.

    void onStart() override { startposition = door->localPosition(); }
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void slide();

    engine::Ref<engine::Collider> player_;  ///< Null unless they are in the trigger.
    engine::Vec3 startposition;
    bool opendoor = false;
};

}  // namespace game
