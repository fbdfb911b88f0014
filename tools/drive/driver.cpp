/*
 * Steps the game a frame at a time without waiting for the clock, times each frame, and turns
 * logged errors into failures. The game lives in a session that `reopen` replaces, while the
 * profile, the renderer and the expected errors stay with the driver. Errors are only noted as
 * they are logged, and thrown later by `checkLog`, so nothing is thrown from inside the logging
 * call.
 */
#include "driver.h"

#include <algorithm>
#include <cmath>

#include "content/catalogue.h"
#include "engine/input/input.h"
#include "engine/platform/error.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/interface.h"
#include "script.h"
#include "statistics.h"

namespace drive {

using namespace engine;

namespace {

// Rounds to the nearest frame, since a float division may land just below a whole number: 1 s is
// 30 frames, and 0.01 s is none.
long framesIn(float seconds) {
    return std::lround(seconds / Driver::frameLength);
}

}  // namespace

Driver::Driver(app::DriverOptions options)
    : options_(std::move(options)),
      receiver_([this](LogLevel level, std::string_view text) { hear(level, text); }) {
    // A reference into the options, so the temporary path is kept there and later sessions open
    // the same profile.
    std::string& profile = options_.session.profile;
    if (profile.empty()) profile = temporaryProfile_.emplace().path();
    session_.emplace(options_.session);
}

void Driver::begin(std::string_view scene) {
    content::startGame(scene);
    started_ = true;
    session_->engine().finishLoads();
}

void Driver::start(std::string_view scene) {
    begin(scene);
    runFrame();
}

void Driver::openScene(std::string_view name) {
    if (!started_) return start(name);
    scenes().load(name);
    session_->engine().finishLoads();
    runFrame();
}

void Driver::reopen() {
    // Read before `emplace`, which destroys the old session and then builds the new one from these
    // options.
    options_.session.now = calendar().now();
    started_ = false;
    timings_ = {};
    session_.emplace(options_.session);
}

void Driver::finish() {
    // The session is closed first, so that errors logged while it shuts down are counted as well.
    session_.reset();
    checkLog();
}

void Driver::runFrame(float seconds) {
    double drawing = 0;
    const double whole = millisecondsOf([&] {
        session_->engine().runFrame(seconds, [&] {
            if (options_.drawEveryFrame) drawing = drawTimed();
        });
    });
    // Drawing happens inside the frame, so its time is taken off: 40 ms with 25 of drawing is
    // recorded as 15.
    timings_.frames.push_back(whole - drawing);
    checkLog();
}

void Driver::runSeconds(float seconds) {
    for (long left = framesIn(seconds); left > 0; --left) runFrame();
}

bool Driver::runUntil(const std::function<bool()>& reached, float seconds) {
    for (long left = framesIn(seconds); !reached(); --left) {
        if (left == 0) return false;
        runFrame();
    }
    return true;
}

void Driver::tap(Vec2 point) {
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
        input().post(TouchEvent{.phase = phase, .position = point});
        runFrame();
    }
}

void Driver::checkLog() const {
    if (unexpectedError_) throw Error("the game logged an error: {}", *unexpectedError_);
}

void Driver::draw() {
    interface().layOut();
    drawTimed();
}

Image Driver::picture() {
    draw();
    return renderer().screenshot();
}

Renderer& Driver::renderer() {
    if (!renderer_) {
        renderer_.emplace();
        if (options_.drawEveryFrame) renderer_->rehearse();
    }
    return *renderer_;
}

void Driver::hear(LogLevel level, std::string_view text) {
    // Only the first unexpected error is kept, and it is never cleared, so every later check
    // throws it again.
    if (level != LogLevel::error || unexpectedError_) return;
    const auto announces = [&](const std::string& part) { return containsText(text, part); };
    if (std::ranges::none_of(expectedErrors_, announces)) unexpectedError_ = text;
}

double Driver::drawTimed() {
    Renderer& target = renderer();
    return timings_.pictures.emplace_back(millisecondsOf([&] {
        session_->draw(target);
        target.finish();
    }));
}

}  // namespace drive
