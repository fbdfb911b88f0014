#pragma once

#include <string>

#include "content/screens/kit/buttons.h"

namespace content {

/// Gives a widget that is placed for fingers a second place, `byKeys`, which it takes at `scale`
/// while the player uses the mouse and keys. Only then does it show its key caps.
void placeForKeys(engine::Object& widget, const engine::Placement& byKeys, float scale = 0.8f);

/// Hides the key caps of a widget that keeps its place while the player uses touch.
void showKeyCapsForKeys(engine::Object& widget);

/// Makes `layout` see-through while the player uses the mouse and keys.
void fadeForKeys(engine::Object& layout);

/// Places for fingers: a square whose centre lies `fromCorner` in from a bottom corner.
engine::Placement leftThumb(engine::Vec2 fromCorner, float size = 116);
engine::Placement rightThumb(engine::Vec2 fromCorner, float size = 116);

/// Adds the round buttons, whose hints line up in the order that they are added.
class ButtonRow {
public:
    explicit ButtonRow(engine::Object& parent) : parent_(parent) {}

    engine::Button& add(std::string name, const kit::ButtonLook& look);

private:
    engine::Object& parent_;
    int count_ = 0;
};

/// The walking stick, among `controls`. The level can take it away through `layout`.
engine::Joystick& addStick(engine::Object& layout, engine::Object& controls);

/// Of the plate below, in the layout's units.
constexpr float ammunitionPlateWidth = 310;
/// A plate with the ammunition icon at its left.
engine::Object& addAmmunitionPlate(engine::Object& layout);

/// A tap or a click calls `toggle`; a key that is held keeps `isOn` on only until it is let go.
/// `isOn` belongs to `owner`.
void bindHoldOrToggle(engine::Control& control, engine::Component& owner, const bool& isOn,
                      const kit::Action& toggle);

/// As `bindVirtualButton`, but the shortest press holds the button for `atLeast` seconds, so that
/// it is not lost on a weapon that is busy for a moment.
void bindLingeringButton(engine::Control& control, std::string name, float atLeast);

}  // namespace content
