#pragma once

#include "content/screens/kit/hooks.h"
#include "content/screens/kit/panels.h"
#include "engine/ui/control.h"
#include "engine/ui/joystick.h"

namespace content::kit {

/// A screen has one `primary` button. `positive` is for what the player gains.
enum class Tone { secondary, primary, positive, danger };

struct ButtonLook {
    Phrase text;
    std::string icon;
    Tone tone = Tone::secondary;
    std::optional<Placement> place;       ///< The theme's size, centred, when empty.
    engine::Key key = engine::Key::none;  ///< Presses it, and is shown on it.
};

/// A button is named for its action. Its plate is the `Picture` on its own object, and its
/// children "Caption" and "Icon" hold what the look asks for.
engine::Button& textButton(Object& parent, std::string name, const ButtonLook& look,
                           Action action = {});
/// A square one, with any text small beneath it.
engine::Button& iconButton(Object& parent, std::string name, const ButtonLook& look,
                           Action action = {});
/// A cross in a dialog window's top right corner, named "Close"; the window's `title` makes room
/// for it.
engine::Button& closeCross(Object& window, engine::Label& title, Action close);
/// A round, see-through one for over the fight; a tone colours its ring and icon. Any text is a
/// count on its shoulder, in the child "Caption".
engine::Button& hudButton(Object& parent, std::string name, const ButtonLook& look,
                          Action action = {});
/// An empty plate to fill, as a level or a store item is.
engine::Button& tileButton(Object& parent, std::string name, const Placement& place,
                           Action action = {}, engine::Sprite plate = theme::plate::card);

/// `action`, after the sound of a button.
Action clicking(Action action);

/// Has a control with a `Picture` of its own light up, sink and grey out with its state.
void showState(engine::Control& control);
/// Lets `key` press the control, and shows it on a cap astride the control's lower edge.
void bindKey(engine::Control& control, engine::Key key);

/// The walking stick, with its keys shown around it.
engine::Joystick& joystick(Object& parent, std::string name, const Placement& place);

}  // namespace content::kit
