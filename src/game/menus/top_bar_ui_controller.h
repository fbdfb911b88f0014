#pragma once

#include <string_view>

#include "game/menus/ui_screens_handler.h"

namespace engine {
class Label;
}

namespace game {

/// The bar above every menu panel: the wallet, and the way back or out.
class TopBarUiController : public engine::Component {
public:
    engine::Ref<engine::Object> exitBtn;
    engine::Ref<engine::Object> backBtn;
    engine::Ref<engine::Label> coinsCount;
    engine::Ref<engine::Label> cashCount;
    engine::Ref<engine::Label> xpCount;

    /// The main menu has the exit button, and every other panel the back button.
    void showBtnAccordingToScreen(MenuScreenId id);
    void ShowBackBtn(bool shown);
    void ShowExitBtn(bool shown);
    void updateTopBar();
    void updateEventCB() { updateTopBar(); }
    /// "RateUs", "Back", "LeaderBoard" or "Achievement"; any other action is ignored.
    void ButtonClicks(std::string_view action);
    void WatchVideo();

    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    engine::Ref<UIScreensHandler> refScreenHandler;
};

}  // namespace game
