/*
 * Each frame these components write an intensity, a tint or a texture offset to their own object.
 * In `SetShaderColor`, timers and tweens move `color_`, and `onFrame` adds the glow to a copy, so
 * that it never builds up in the stored colour.
 */
#include "game/world/shimmer.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"

namespace game {

using namespace engine;

void Lightflicker::onStart() {
    randomintensity = cosmeticChance().range(0.0f, 6.0f);
}

void Lightflicker::onFrame() {
    object().require<PointLight>().intensity =
        lerp(minFlickerIntensity, maxFlickerIntensity, perlinNoise(randomintensity, now()));
}

void FlashLight::onFrame() {
    if (auto* light = object().get<PointLight>()) light->intensity -= LightMult * deltaTime();
}

void SetShaderColor::onStart() {
    color_ = object().require<MeshRenderer>().material.tint;
    if (isColorChange) {
        callEvery("ChangeColorForward", 1, repeatRate, &SetShaderColor::ChangeColorForward);
    }
}

void SetShaderColor::onFrame() {
    constexpr float gamma = 2.2f;
    // The root lifts the dark end: a wave at 0.2 gives a level of about 0.48.
    const float level = isEmission ? std::pow(pingPong(now(), emissionColorSpeed), 1 / gamma) : 0;
    const Color glow = baseColor.shaded(level);
    object().require<MeshRenderer>().material.tint = {color_.r + glow.r, color_.g + glow.g,
                                                      color_.b + glow.b, color_.a};
}

void SetShaderColor::ChangeColorForward() {
    tweenColor(colorToChase);
    // With a change of 0.6 s the way back starts 0.001 to 0.61 s later, so it may cut the first
    // tween short.
    callAfter("ChangeColorBackward", cosmeticChance().range(0.001f, colorChangeSpeed + 0.01f),
              &SetShaderColor::ChangeColorBackward);
}

void SetShaderColor::tweenColor(Color to) {
    // Two tweens at once would both write `color_`.
    killTweens(object());
    startTween(object(),
               tweenBetween(color_, to, colorChangeSpeed, [this](Color now) { color_ = now; }),
               TweenClock::game);
}

void Wateroffset::onFrame() {
    object().require<MeshRenderer>().material.textureOffset = {now() * speed, 0};
}

}  // namespace game
