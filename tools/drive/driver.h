#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/session.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"

namespace drive {

/// Milliseconds that each frame and each picture took.
struct Timings {
    std::vector<double> frames;  ///< Without their drawing.
    std::vector<double> pictures;
};

/// Runs the game for a script's commands, in frames of one length, as fast as it can.
class Driver {
public:
    static constexpr float frameLength = 1.0f / 30;

    explicit Driver(app::DriverOptions options);

    /// Starts the game in the named scene, or in its own first one, and runs no frame yet.
    void begin(std::string_view scene = {});
    /// Begins the game, and runs its first frame.
    void start(std::string_view scene = {});
    bool started() const { return started_; }
    /// Starts the game in that scene or, if it is running, loads it; then runs one frame.
    void openScene(std::string_view name);
    /// Ends the game as quitting does, and makes ready to start it again on the same profile.
    void reopen();
    /// Ends the game as quitting does, and throws if it logged an error that was not expected.
    void finish();

    /// These throw an `Error` once the game has logged one that was not expected.
    void runFrame(float seconds = frameLength);
    void runSeconds(float seconds);
    /// False if `seconds` pass first.
    bool runUntil(const std::function<bool()>& reached, float seconds);
    /// Touches the screen there and lifts the finger, a frame each.
    void tap(engine::Vec2 point);
    void checkLog() const;
    /// Allows, from now on, the errors that contain `text`.
    void expectError(std::string text) { expectedErrors_.push_back(std::move(text)); }

    /// Draws the game as it stands; no time passes.
    void draw();
    engine::Image picture();
    /// Made at the first request, so that a script without pictures needs no graphics.
    engine::Renderer& renderer();

    /// What has gathered since it was last cleared.
    Timings& timings() { return timings_; }

private:
    void hear(engine::LogLevel level, std::string_view text);
    /// Gives the milliseconds that it took.
    double drawTimed();

    app::DriverOptions options_;
    std::optional<engine::TemporaryFolder> temporaryProfile_;
    std::vector<std::string> expectedErrors_;
    std::optional<std::string> unexpectedError_;
    engine::LogReceiver receiver_;
    std::optional<engine::Renderer> renderer_;
    std::optional<app::Session> session_;
    Timings timings_;
    bool started_ = false;
};

}  // namespace drive
