#pragma once

#include "game/hud/base_ui.h"

namespace engine {
class Label;
}

namespace game {

/// Says why the level was lost, counts the defeat, and offers cash for a video.
class LevelFailedUI : public BaseUI {
public:
    static constexpr int videoCash = 300;

    engine::Ref<engine::Label> failedString;
    engine::Ref<engine::Object> congratsWindow;  ///< The one last opened, while it lasts.
    engine::Ref<engine::Object> videoBtn;

    void setFailedStringAccordingToMode();
    void WatchVideo();
    void OnFinished(int type);
    void InstantiateCongratsWindow();
    void CongratsOkBtn();
    /// True, and the count starts again, once this level number has been lost three times.
    bool checkToGiveGift();

    /// These hide the screen but resume nothing, so no control is bound to them.
    void ContinueWithCashOrGold();
    void InstantiateNotEnoughPanel();
    void ContinueWithVideo();
    void RewardedVideoCallBack(int type);

    void onEnable() override;
    void onStart() override;
};

}  // namespace game
