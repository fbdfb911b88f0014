#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated.h"

namespace engine {

/// Plays named clips on the objects below it. A name that it does not know is an `Error`, except to
/// `isPlaying`, `has` and `stop`. Being disabled or deactivated stops everything.
///
/// A clip that is started in `onFrame` and plays once is over, for `isPlaying`, exactly in the
/// first frame that comes its length divided by its speed later.
class ClipPlayer : public Animated {
public:
    static constexpr float usualFade = 0.3f;  ///< Seconds.

    std::string defaultClip;         ///< The first clip added, unless set.
    bool playAutomatically = false;  ///< Starts the default clip whenever enabled.

    /// Under `name`, or else the clip's own. Adding a name again returns the state that has it.
    ClipState& addClip(ClipPtr clip, std::string name = {});
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// The clip's speed, time, weight, layer and so on. Good for as long as the player.
    ClipState& state(std::string_view name);
    /// Seconds at speed 1.
    float length(std::string_view name) { return state(name).length(); }
    float defaultLength() { return length(defaultClip); }

    /// Both stop the other clips of the layer. A clip that is already playing carries on.
    ClipState& play(std::string_view name) { return crossFade(name, 0); }
    ClipState& crossFade(std::string_view name, float duration = usualFade);
    ClipState& play() { return play(defaultClip); }
    /// Plays it once the clips of its layer that do end have ended, fading over their last `fade`
    /// seconds. Playing or stopping something else on that layer forgets the queue.
    void playQueued(std::string_view name, float fade = 0);

    /// Stopping rewinds, and leaves the objects as they stand.
    void stop();
    void stop(std::string_view name);
    void stopLayer(int layer);

    bool isPlaying() const { return !mixer_.playing().empty(); }
    bool isPlaying(std::string_view name) const;

    /// Keeps the loops of a layer at one normalised time, so that a walk fades into a run in step.
    void syncLayer(int layer) { mixer_.syncLayer(layer); }

    void onEnable() override;
    void onDisable() override { stop(); }

private:
    struct Queued {
        ClipState* state;
        float fade;
    };

    void animate(float elapsed) override;
    const ClipState* find(std::string_view name) const;
    float secondsLeft(int layer) const;
    void startDueClips();
    void forgetQueue(int layer);

    std::vector<Queued> queue_;
};

}  // namespace engine
