/*
 * Turns frame times into text in two ways: FPS_Calculator averages over an interval for the
 * console, and FPSShow writes a smoothed time to its label in each frame.
 */
#include "game/core/debug/frame_rate.h"

#include <fmt/core.h>

#include "engine/ui/label.h"

namespace game {

using namespace engine;

void FPS_Calculator::FPS_Update() {
    // Real time, so that the line goes on, and reads 0, while the game is paused.
    const float frameTime = gameTime().realDelta();
    // A frame with no length would divide by zero below.
    if (frameTime <= 0) return;
    timeleft -= frameTime;
    // Averages the rates of single frames, not frames over time: frames of 10 and 30 ms give 66.7,
    // not 50.
    accum += gameTime().scale() / frameTime;
    ++frames;
    if (timeleft > 0) return;

    fps = accum / static_cast<float>(frames);
    // SelectColor reads fps, so the new average must be stored first.
    output = fmt::format("FPS: <color={}>{:.1f}</color>", SelectColor(), fps);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

const char* FPS_Calculator::SelectColor() const {
    if (fps < 30) return "red";
    if (fps < 60) return "yellow";
    return fps >= 60 ? "lime" : "wight";
}

void FPSShow::onFrame() {
    const float seconds = deltaTime_.update();
    const float rate = seconds > 0 ? 1 / seconds : 0;
    textLbl->setText(fmt::format("{:.1f} ms ({:.0f} fps)", seconds * 1000, rate));
}

}  // namespace game
