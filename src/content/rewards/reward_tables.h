#pragma once

#include <vector>

#include "engine/platform/data_node.h"
#include "game/economy/daily/daily_bonus_manager.h"
#include "game/economy/daily/probability_controller.h"
#include "game/economy/goals/achievements_manager.h"
#include "game/economy/goals/daily_task_group.h"

namespace content {

/// Each reads its file of data/rewards.
std::vector<game::BonusItem> readWheel(const engine::DataNode& file);
std::vector<game::DailyBonusRewardItem> readCalendar(const engine::DataNode& file);
std::vector<game::DailyTaskGroup> readTaskGroups(const engine::DataNode& file);
std::vector<game::AchievementModel> readAchievements(const engine::DataNode& file);

/// The wheel of data/rewards/wheel.json, read at the first request of a game.
const std::vector<game::BonusItem>& shippedWheel();

}  // namespace content
