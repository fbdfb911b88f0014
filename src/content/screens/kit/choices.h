#pragma once

#include "content/screens/kit/buttons.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"

namespace content::kit {

/// From 0 to 1. About 64 units high suits it.
engine::Slider& slider(Object& parent, std::string name, const Placement& place);

inline constexpr engine::Vec2 toggleSize{128, 60};
/// A switch whose knob slides to the right when it is on.
engine::Toggle& toggle(Object& parent, std::string name, const Placement& place, bool on = false);

/// Its list opens upwards where there is more room there. An entry is named for its option.
engine::Dropdown& dropdown(Object& parent, std::string name, const Placement& place,
                           std::vector<Phrase> options);
/// Every language under its own name, in the order of `engine::languages`; the one in use is
/// chosen.
engine::Dropdown& languageDropdown(Object& parent, std::string name, const Placement& place);

/// Adds the chosen one's frame to a tile, hidden.
Object& addHighlight(engine::Button& tile);

struct Tab {
    engine::Button& button;
    Object& highlight;  ///< Starts hidden: whoever turns the pages shows it.
};

/// One of a `row` or `column` of tabs. The look's tone is not used.
Tab tab(Object& parent, std::string name, const ButtonLook& look, Action action = {});

}  // namespace content::kit
