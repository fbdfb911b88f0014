#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

/// Counts a label up, and swells it once as the count nears its end.
class TextCounterAnimator : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    int starting = 0;
    int ending = 20;
    float speed = 0.1f;  ///< Shares of the whole count a second: at 0.1 it takes 10 s.
    float zoom = 2;      ///< The scale to which it swells.
    bool startCounting = false;
    int val = 0;  ///< The number that shows.

    /// Counts from the start again.
    void restart();

    void onFrame() override;

private:
    float t = 0;  ///< The share that has been counted.
    bool isZoomTriggered = false;
};

/// Fades the `CanvasGroup` of its object out and in, for ever.
class TextAlphaChanger : public engine::Component {
public:
    float speed = 5;  ///< Alpha a second.

    void onCreate() override;
    void onFrame() override;

private:
    engine::Ref<engine::CanvasGroup> cg;
    bool forward = false;  ///< It is fading in.
};

/// Sets off a panel's two bursts of particles, a moment after it is shown.
class LevelCompleteUIAnimation : public engine::Component {
public:
    int animation_value = 0;  ///< The bursts come only at 1.
    engine::Ref<engine::Object> LvlPanel;
    std::vector<engine::Ref<engine::Object>> particles;

    void OnCrossClick() { LvlPanel->setActive(false); }

    void onEnable() override { start(setOffParticles()); }
    void onDisable() override;

private:
    engine::Routine setOffParticles();
};

/// The close button of a panel of objectives.
class ObjectiveAnimationHandler : public engine::Component {
public:
    engine::Ref<engine::Object> obj_panel;

    void OnCrossClick() { obj_panel->setActive(false); }
};

/// Turns a model to face the viewer of a result screen.
class AnimationController : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    bool can_move = true;
    float target = -130;  ///< Degrees of local yaw.

    void PlayWinAnimation();

    void onFrame() override;
};

}  // namespace game
