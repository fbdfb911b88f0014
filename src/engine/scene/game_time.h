#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the running game, in seconds. Game time is stretched by the time scale; real time
/// is the sum of the frames' lengths. Neither reads the machine's clock.
class GameTime {
public:
    static constexpr float stepLength = 0.02f;
    static constexpr float longestFrame = 1.0f / 3;

    /// Game time since the start; during a step, the time of that step.
    float now() const { return static_cast<float>(stepping_ ? stepTime_ : now_); }
    /// Game time that this frame covers; during a step, `stepLength`.
    float delta() const { return stepping_ ? stepLength : delta_; }
    /// Game time of the latest step.
    float stepTime() const { return static_cast<float>(stepTime_); }
    /// Game time since the last single scene load.
    float sinceLoad() const { return static_cast<float>(now_ - loadedAt_); }
    float realNow() const { return static_cast<float>(realNow_); }
    float realDelta() const { return realDelta_; }
    /// Number of the frame that is running, from 1.
    std::uint64_t frame() const { return frame_; }
    /// Whether this frame is the first since a single scene load, which happened at the end of the
    /// frame before, or before the first.
    bool firstSinceLoad() const { return frame_ == loadedInFrame_ + 1; }

    /// 0 stops game time. It applies from the next frame, and survives scene changes.
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale < 0 ? 0 : scale; }

private:
    friend class Application;
    friend class Engine;
    friend class SceneLibrary;
    friend class Scheduler;

    void beginFrame(float realSeconds);
    /// Enters the next step that game time owes; false, and out of stepping, when none is owed.
    bool nextStep();

    double now_ = 0;
    double realNow_ = 0;
    double stepTime_ = 0;
    double loadedAt_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
    std::uint64_t loadedInFrame_ = 0;
    bool stepping_ = false;
    bool suspended_ = false;
};

GameTime& gameTime();
inline float now() {
    return gameTime().now();
}
inline float deltaTime() {
    return gameTime().delta();
}

}  // namespace engine
