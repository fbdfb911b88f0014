#pragma once

#include "content/screens/kit/theme.h"
#include "engine/ui/widget.h"

namespace game {
class MainMenuUIController;
}

namespace content::rewards {

inline constexpr engine::Vec2 rewardButtonsSize{400, 3 * theme::controlHeight + 2 * theme::gap};

/// The main menu's ways to the calendar, the wheel and the tasks.
engine::Object& addRewardButtons(engine::Object& parent, const engine::Placement& place,
                                 game::MainMenuUIController& menu);

}  // namespace content::rewards
