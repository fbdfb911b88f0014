/*
 * Shakes the camera by turning its object a random way each frame, less and less until the shake
 * has died down. One routine does all the shaking: a new call while it runs only raises the
 * amounts and restarts the fade from them.
 */
#include "game/player/camera_shake.h"

#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace game {

using namespace engine;

void CameraShake::onStart() {
    if (debugMode) ShakeCamera();
}

void CameraShake::ShakeCamera(float amount, float duration) {
    shakeAmount += amount;
    shakeDuration += duration;
    ShakeCamera();
}

void CameraShake::ShakeCamera() {
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    if (!isRunning) start(shake());
}

Routine CameraShake::shake() {
    isRunning = true;
    for (; shakeDuration > 0.01f && enabled(); co_await nextFrame()) {
        // Still waits for the next frame, as `continue` runs the loop's own step.
        if (deltaTime() == 0) continue;  // A paused picture holds still.
        const Vec3 offset = cosmeticChance().insideUnitSphere() * shakeAmount;
        const float shakePercentage = shakeDuration / startDuration;
        shakeAmount = startAmount * shakePercentage;
        // Decays in proportion, so this is no count of seconds: 0.06 takes about 1.8 s to sink to
        // 0.01.
        shakeDuration = lerp(shakeDuration, 0, deltaTime());

        const float share = smooth ? deltaTime() * smoothAmount : 1;
        const Quat target = euler(offset.x, offset.y, 0);
        object().setLocalRotation(lerp(object().localRotation(), target, share));
    }
    settle();
}

void CameraShake::settle() {
    object().setLocalRotation({});
    isRunning = false;
}

void shakeViewNear(Vec3 point, float reach) {
    auto* shake = scene().find<CameraShake>();
    // With a reach of 20, a blast 5 away has a nearness of 0.75.
    const float nearness = shake ? inverseLerp(reach, 0, distance(shake->position(), point)) : 0;
    if (nearness > 0) shake->ShakeCamera(1.3f * nearness, 0.06f);
}

}  // namespace game
