#pragma once

#include "engine/scene/component.h"
#include "game/economy/goals/progress_reports.h"

namespace game {

/// Where an online leaderboard service would hear of milestones. The desktop has no such service.
class LeaderBoardController : public engine::Component {
public:
    void unlockAchievement(Milestone no) const;
};

}  // namespace game
