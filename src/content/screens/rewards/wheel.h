#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/economy/daily/daily_bonus_controller.h"

namespace content::rewards {

inline constexpr engine::Vec2 wheelSize{730, 730};

/// The wheel of data/rewards/wheel.json: its face stands still, and its needle turns.
game::DailyBonusController& addWheel(engine::Object& parent, const engine::Placement& place);

/// In the colour that it has on a dark plate.
engine::Sprite prizeSprite(game::WheelPrize prize);

}  // namespace content::rewards
