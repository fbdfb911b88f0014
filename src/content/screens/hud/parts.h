#pragma once

#include "content/screens/kit/buttons.h"

namespace engine {
class Slider;
}

namespace content {

/// Hides `object`, and returns it.
engine::Object& hidden(engine::Object& object);

inline engine::Widget& widgetOf(const engine::Object& object) {
    return object.require<engine::Widget>();
}

/// The four keys of a stick, as "W A S D".
std::string stickKeys(const engine::Joystick& stick);

/// `action`, after the sound of a button.
kit::Action clicking(kit::Action action);

/// Has `object` swell and shrink by `amount` of its size for as long as it shows, paused or not.
void throb(engine::Object& object, float amount = 0.08f);
/// Has `object` turn for as long as it shows.
void spin(engine::Object& object, float degreesPerSecond);

/// Turning rays around a dark core, on which a prize stands out.
engine::Object& addRays(engine::Object& parent, const engine::Placement& place,
                        engine::Color color);

/// A band of shade that fades out to both sides, to stand behind a line of text.
engine::Object& addBand(engine::Object& parent, std::string name, const engine::Placement& place,
                        engine::Color color);

inline constexpr float sensitivityHeight = 104;
/// A captioned slider, named "Sensitivity".
engine::Slider& addSensitivitySlider(engine::Object& parent, const engine::Placement& place);

/// The wallet's cash, in the top right corner of `parent`.
void addCashChip(engine::Object& parent, engine::Vec2 margin = engine::Vec2{theme::padding});

}  // namespace content
