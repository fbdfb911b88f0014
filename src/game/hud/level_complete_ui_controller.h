#pragma once

#include <string>
#include <vector>

#include "game/hud/base_ui.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// Where a won level pays out and unlocks the next. Both happen as soon as it is shown, so that
/// leaving early loses nothing.
class LevelCompleteUIController : public BaseUI {
public:
    engine::Ref<engine::Label> enemiesPointLbl;  ///< The level's cash.
    engine::Ref<engine::Label> headShotLbl;
    engine::Ref<engine::Label> healthlbl;
    engine::Ref<engine::Label> totalPoints;
    engine::Ref<engine::Label> xpLbl;
    std::vector<engine::Ref<engine::Widget>> rewards;  ///< The rows, which slide in one by one.
    engine::Ref<engine::Widget> bottomBtns;
    engine::Ref<engine::Object> completeRoot;
    std::vector<std::string> completeStatusString;

    LevelCompleteUIController();

    /// Works the reward out, shows it and pays it.
    void calculateScores();
    /// A second call changes nothing.
    void MarkComplete();
    /// Reveals the rewards, once the banner is done.
    void PlayAnimation();
    static void PlayStarSound();
    /// On to the next level, or to the menu after a mission's last.
    void Next();

    void onEnable() override;
    void onStart() override;

private:
    bool leaving_ = false;
};

}  // namespace game
