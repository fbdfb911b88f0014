#pragma once

#include <chrono>

namespace app {

/// Spaces frames evenly on the machine's clock.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds that it is to cover: exactly one
    /// period, unless the machine has fallen behind.
    float awaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point covered_ = Clock::now();  ///< How far the frames so far have come.
};

}  // namespace app
