#pragma once

#include "engine/scene/object.h"

namespace game {

/// A tremble that dies away. It owns its object's local rotation, which rests at none.
class CameraShake : public engine::Component {
public:
    bool debugMode = false;   ///< Shakes by the amounts below from its first frame.
    float shakeAmount = 0;    ///< Degrees.
    float shakeDuration = 0;  ///< Loses the share of itself that each frame is of a second.
    bool smooth = false;      ///< Glides towards each new rotation.
    float smoothAmount = 5;

    /// Adds to what is left of the last shake.
    void ShakeCamera(float amount, float duration);
    void ShakeCamera();

    void onStart() override;
    void onDisable() override { settle(); }

private:
    engine::Routine shake();
    void settle();

    float startAmount = 0;
    float startDuration = 0;
    bool isRunning = false;
};

/// Shakes the player's view for a blast at `point`: the more the nearer, and not beyond `reach`
/// metres.
void shakeViewNear(engine::Vec3 point, float reach);

}  // namespace game
