#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace app {

float FramePacer::awaitFrame(int framesPerSecond) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(1, framesPerSecond);
    const Clock::time_point due = covered_ + period;
    std::this_thread::sleep_until(due);

    // A little lateness is made up by the frames that follow, so that it does not show as judder.
    const Clock::time_point now = Clock::now();
    const Clock::time_point reached = std::max(due, now - period / 2);
    const std::chrono::duration<float> length = reached - covered_;
    covered_ = reached;
    return length.count();
}

}  // namespace app
