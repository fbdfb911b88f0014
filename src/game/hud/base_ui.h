#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

/// Base of the screens over a level, with the buttons that they share.
class BaseUI : public engine::Component {
public:
    /// Takes "Replay", "Menu", "Resume", "Next" and "Store"; anything else only clicks.
    void UIClicks(std::string_view action);
    void ShowStore();
};

}  // namespace game
