#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "game/economy/daily/reward.h"

namespace game {

class RewardpopupUIController;

/// The menu panel whose tabs are the daily tasks and the achievements.
class TaskPanelUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> panelsArray;    ///< Each tab's content.
    std::vector<engine::Ref<engine::Object>> selectedPanel;  ///< Each tab's mark.
    engine::Ref<RewardpopupUIController> rewardScreen;
    ByRewardKind<engine::Sprite> rewardSprites;
    int screenId = 0;  ///< The open tab.

    void setSelectedBtn(int id);
    void Exit();
    void PlayRewardAnimation(RewardKind kind);

    void onEnable() override { showTab(true); }
    void onDisable() override;

private:
    void showTab(bool shown);
};

/// Shows an effect a moment after each time that its achievements panel is shown.
class AchievmentsHandlerAnimation : public engine::Component {
public:
    enum class Delay { never = 0, lengthy = 1, brief = 2 };

    Delay anim_value = Delay::never;
    engine::Ref<engine::Object> effect;
    engine::Ref<engine::Object> ach_Panel;

    void OnCrossClick() { ach_Panel->setActive(false); }

    void onEnable() override { start(showEffect()); }

private:
    engine::Routine showEffect();
};

}  // namespace game
