#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/smoothed_frame_time.h"

namespace engine {
class Label;
}

namespace game {

/// Averages the frame rate over short intervals, into one coloured line.
class FPS_Calculator {
public:
    float updateInterval = 0.5f;  ///< Seconds.
    std::string output;

    void FPS_Start() { timeleft = updateInterval; }
    /// Call once in each frame.
    void FPS_Update();
    const char* SelectColor() const;

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fps = 0;
};

/// Shows the frame time and rate on a label.
class FPSShow : public engine::Component {
public:
    engine::Ref<engine::Label> textLbl;

    void onFrame() override;

private:
    SmoothedFrameTime deltaTime_;
};

}  // namespace game
