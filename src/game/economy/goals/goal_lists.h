#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace game {

class Goal;
class ScrollableUi;

/// A scrolled list with a `GoalRow` for each goal.
class GoalList : public engine::Component {
public:
    engine::Template rowPrefab;
    engine::Ref<ScrollableUi> scroller;

protected:
    /// Replaces the rows.
    void buildRows(const std::vector<Goal*>& goals);
};

/// Lists the current group of daily tasks; each showing may open the next group.
class DailyTaskUIController final : public GoalList {
public:
    engine::Ref<engine::Label> dayCount;

    void onEnable() override;

private:
    int shownDay_ = 0;
};

class AchievementsUIController final : public GoalList {
public:
    void onStart() override;
};

}  // namespace game
