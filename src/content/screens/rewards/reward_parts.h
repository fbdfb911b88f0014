#pragma once

#include "content/screens/kit/panels.h"
#include "game/economy/daily/daily_clock.h"
#include "game/economy/daily/reward.h"

/// What the wheel, the calendar and the tasks are all made of.
namespace content::rewards {

using engine::Object;
using engine::Phrase;
using engine::Placement;

struct Page {
    Object& root;
    Object& body;  ///< Inside its panel.
};

/// A page of the menus with one large panel.
Page page(Object& canvas, std::string name, Phrase heading);

game::ByRewardKind<engine::Sprite> rewardSprites();

/// Says how long the clock's day has left to run, in `waiting`'s place for it; once that is over,
/// that the reward comes with the next launch.
Phrase timeLeft(const game::DailyClock& clock, std::string_view waiting);

}  // namespace content::rewards
