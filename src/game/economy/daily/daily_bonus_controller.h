#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "game/economy/daily/probability_controller.h"

namespace game {

/// The prize wheel: draws a segment, and turns the pointer to it. Its sounds play on the
/// `AudioSource` of its object. A spin ends at once, and still counts, if it is hidden or the
/// game is closed.
class DailyBonusController : public engine::Component {
public:
    std::vector<BonusItem> BonusItems;
    engine::Ref<engine::Object> Arrow;
    engine::AudioClip SpineSound;
    engine::AudioClip ChoiceEndedSound;
    /// With `winnerId` and `isRegularSpin`.
    engine::Signal<WheelPrize, bool> stopped;

    int BonusGanado = 0;                        ///< Index of the latest winner.
    WheelPrize winnerId = WheelPrize::cash300;  ///< Its prize.
    bool isRegularSpin = true;                  ///< The latest spin was not a bought one.

    /// Throws before it changes anything if the segments' chances are unsound.
    void ChoiceRandom(bool isRegular);
    bool isTurning() const { return turning_; }

    void onFrame() override;
    void onDisable() override { cutShort(); }

private:
    engine::Routine RotateToAngle(float current, float target, float speed);
    void cutShort();
    void EndRandomChoice();
    void play(const engine::AudioClip& clip);

    bool turning_ = false;
};

}  // namespace game
