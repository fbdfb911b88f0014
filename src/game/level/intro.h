#pragma once

#include "engine/scene/object.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace game {

/// Ends the intro as the skip button does. It belongs inside the intro, so as to end with it.
class IntroCompleteScript : public engine::Component {
public:
    static constexpr float introLength = 11;  ///< Seconds.

    void startScene();

    void onStart() override;
};

/// Cuts from one camera to another, and then sends its own object "FadeIN".
class CameraSwitch : public engine::Component {
public:
    static constexpr float secondShotLength = 2;  ///< Seconds from the cut to the message.

    engine::Ref<engine::Camera> cam1;
    engine::Ref<engine::Camera> cam2;

    CameraSwitch() { handle("switch2Cam2", &CameraSwitch::switch2Cam2); }

    void switch2Cam2();
    void startMission() { object().send("FadeIN"); }

    void onStart() override;
};

/// Hides the cut from the intro to the player's view. "FadeIN" draws a curtain over the intro;
/// "DoFade" puts its stage away behind that curtain, and opens it again.
class IntroFader : public engine::Component {
public:
    static constexpr float fadeLength = 0.5f;  ///< Seconds.

    engine::Ref<engine::CanvasGroup> curtain;
    engine::Ref<engine::Object> stage;  ///< Holds the intro's cameras.

    IntroFader();

    void onFrame() override;

private:
    void FadeIN() { wanted_ = 1; }
    void DoFade();

    float wanted_ = 0;  ///< The curtain's alpha.
};

}  // namespace game
