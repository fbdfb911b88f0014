#pragma once

#include "engine/scene/object.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// The offer to go on after a defeat, for cash or a video. It runs out in five seconds.
class RetryUIController : public engine::Component {
public:
    static constexpr int price = 500;  ///< Cash.

    float windowActiveTime = 0;  ///< Game time at which it was last shown.
    engine::Ref<engine::Label> detail;
    engine::Ref<engine::Picture> timerSprite;
    bool isTimerOn = false;  ///< The offer stands.
    engine::Ref<engine::Object> watchVideo;
    engine::Ref<engine::Object> retryBtn;

    void retryPressed() { ContinueWithCashOrGold(); }
    void ContinueWithCashOrGold();
    void InstantiateNotEnoughPanel();
    void ContinueWithVideo();
    void RewardedVideoCallBack(int type);
    /// Gives the level up.
    void cancel();

    void onEnable() override;
    void onFrame() override;
    void onDisable() override { isTimerOn = false; }

private:
    void resumeLevel();
};

/// Takes the price of a continue. With too little cash, it opens the not-enough-cash panel over
/// `screen` instead, and returns false.
bool payToContinue(engine::Object& screen);
/// Says over `screen` that no video could be shown for a continue.
void reportNoContinueVideo(engine::Object& screen);

}  // namespace game
