#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace game {

/// Flies under its own thrust, with its origin at its point, and sticks in the first thing that it
/// meets. However its flight ends, slowed time goes back to normal.
class arrow final : public engine::Component, public engine::ContactListener {
public:
    static constexpr float slowMotion = 0.2f;

    float speed = 30;  ///< Newtons of thrust, added in every frame.
    float damage = 50;
    float range = 150;                ///< Metres after which it is lost.
    engine::Ref<engine::Object> cam;  ///< A child, which stays behind to watch the hit.
    engine::AudioClip hitSound;

    /// Slows the game, unless it is paused.
    static void slowTime();
    void SetDamage(float d) { damage = d; }

    void onCreate() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onDestroy() override;

private:
    void endFlight();
    void DestroyCam();

    engine::Vec3 origin_;
    bool flying_ = true;
};

}  // namespace game
