#pragma once

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "game/economy/daily/reward.h"

namespace engine {
class Button;
class Label;
class Picture;
}  // namespace engine

namespace game {

class Goal;

/// The row of a task or an achievement: its progress, its reward and the button that claims it.
class GoalRow : public engine::Component {
public:
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Object> claimed;  ///< Takes the button's place.
    engine::Ref<engine::Label> heading;
    engine::Ref<engine::Label> details;
    engine::Ref<engine::Label> stepsCount;
    engine::Ref<engine::Label> reward;
    engine::Ref<engine::Picture> progressVal;
    engine::Ref<engine::Picture> rewardImage;
    ByRewardKind<engine::Sprite> rewardSprites;

    /// The goal belongs to a persistent manager, which outlives the row.
    void setModel(Goal& goal);
    void updateUI();
    void ClaimPressed();

    void onFrame() override;

private:
    void setRewardDetails();

    Goal* model = nullptr;
    int shownStep_ = 0;
};

using TaskModelUI = GoalRow;
using AchievementModelUI = GoalRow;

}  // namespace game
