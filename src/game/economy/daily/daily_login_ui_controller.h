#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/economy/daily/wheel_prize.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class DailyBonusController;

/// The wheel's panel. "Play" spends a stored spin before the free one; a bought spin spends coins.
class DailyLoginUIController : public engine::Component {
public:
    static constexpr int spinPrice = 3;  ///< Coins.

    engine::Ref<DailyBonusController> refBonus;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> buyspinBtn;
    engine::Ref<engine::Object> rewardPanel;
    engine::Ref<engine::Label> rewardText;
    engine::Ref<engine::Label> spinsCountText;
    int spinsAvailable = 0;  ///< The stored ones, as last read.

    /// Takes "Exit", "Play" and "buySpin", and ignores anything else.
    void ButtonPressed(std::string_view action);
    void rewardOK();
    /// Pays the prize; `val` is true unless the spin was bought.
    void spinComplete(WheelPrize choice, bool val);

    void onCreate() override;
    void onEnable() override { showSpins(); }
    void onDisable() override;

private:
    void checkAndSpin();
    void spin(bool isRegular);
    void spendSpin();
    void showSpins();
};

}  // namespace game
