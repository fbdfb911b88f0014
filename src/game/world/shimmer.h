#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

// Small changes to the light or the material of their own object.
namespace game {

/// Makes a light waver like a flame.
class Lightflicker : public engine::Component {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;

    void onStart() override;
    void onFrame() override;

private:
    float randomintensity = 0;  ///< Its own row of the noise.
};

/// Lets a light die away.
class FlashLight : public engine::Component {
public:
    float LightMult = 1;  ///< Intensity lost in a second.

    void onFrame() override;
};

/// Blinks a mesh towards a second colour and back, or lets it glow and fade.
class SetShaderColor : public engine::Component {
public:
    bool isColorChange = true;
    engine::Color defaultColor;
    engine::Color colorToChase;
    float repeatRate = 2;           ///< Seconds between two blinks.
    float colorChangeSpeed = 0.6f;  ///< Seconds that a change takes.
    bool isEmission = false;
    engine::Color baseColor;          ///< Of the glow, which is added to the colour.
    float emissionColorSpeed = 0.4f;  ///< The glow's height, and the seconds that it takes to rise.

    void onStart() override;
    void onFrame() override;

private:
    void ChangeColorForward();
    void ChangeColorBackward() { tweenColor(defaultColor); }
    void tweenColor(engine::Color to);

    engine::Color color_;  ///< Without the glow.
};

/// Slides a texture sideways.
class Wateroffset : public engine::Component {
public:
    float speed = 0.1f;  ///< Widths of the texture a second.

    void onFrame() override;
};

}  // namespace game
