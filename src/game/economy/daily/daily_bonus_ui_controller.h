#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "game/economy/daily/reward.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class RewardpopupUIController;
struct DailyBonusRewardItem;

/// One cell of the calendar.
class DailyBonusRewardItemUI : public engine::Component {
public:
    engine::Ref<engine::Label> dayText;
    engine::Ref<engine::Label> rewardVal;
    engine::Ref<engine::Picture> rewardImg;
    ByRewardKind<engine::Sprite> rewardImages;
    const DailyBonusRewardItem* refItem = nullptr;

    /// Shows the first kind that the day pays. With no item, the cell is hidden.
    void setData(const DailyBonusRewardItem* bItem);
};

/// The calendar's panel: the day to collect, and those after it.
class DailyBonusUIController : public engine::Component {
public:
    std::vector<engine::Ref<DailyBonusRewardItemUI>> listOfItemUI;
    engine::Ref<RewardpopupUIController> rewardClaimUI;
    ByRewardKind<engine::Sprite> rewardImages;
    int currentDay = 1;  ///< Of the first cell.

    void CollectReward();

    void onEnable() override { initialiseItems(); }
    void onDisable() override;

private:
    void initialiseItems();
};

}  // namespace game
