#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace game {

/// A trigger volume that restocks a player who is short of rounds, and then fills up again. Because
/// of it, ammunition never runs out for good.
class AmmoCrate : public engine::Component, public engine::ContactListener {
public:
    int magazines = 4;      ///< It brings a reserve up to this many.
    float refillTime = 20;  ///< Seconds.
    engine::AudioClip sound;
    engine::Ref<engine::Object> contents;  ///< Shown while it is full.
    engine::Ref<engine::Object> marker;    ///< Shown while the weapon in hand has no reserve.

    bool isFull() const { return contents->activeSelf(); }

    void onFrame() override;
    void onTriggerStay(engine::Collider& other) override;

private:
    /// False if the rig needed nothing.
    bool restock(engine::Object& rig) const;
};

}  // namespace game
