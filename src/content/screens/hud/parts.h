#pragma once

#include "content/screens/kit/buttons.h"

namespace engine {
class Slider;
}

namespace content {

/// The four keys of a stick, as "W A S D".
std::string stickKeys(const std::array<engine::Key, 4>& keys);

inline constexpr float sensitivityHeight = 104;
/// A captioned slider, named "Sensitivity".
engine::Slider& addSensitivitySlider(engine::Object& parent, const engine::Placement& place);

/// The wallet's cash, in the top right corner of `parent`.
void addCashChip(engine::Object& parent, engine::Vec2 margin = engine::Vec2{theme::padding});

}  // namespace content
