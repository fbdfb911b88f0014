#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

/// A fresh engine with an empty scene. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameLength = 1.0f / 30;

    void TearDown() override { EXPECT_EQ(errors_, std::vector<std::string>{}); }

    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine_.runFrame(frameLength);
    }
    void runSeconds(float duration) {
        runFrames(static_cast<int>(std::lround(duration / frameLength)));
    }
    /// Runs until `done`; false if that takes more than `limit` seconds.
    bool runUntil(const std::function<bool()>& done, float limit) {
        for (float waited = 0; !done(); waited += frameLength) {
            if (waited > limit) return false;
            runFrames();
        }
        return true;
    }

    static void hold(engine::Key key) { engine::input().post(engine::KeyEvent{key, true}); }
    static void release(engine::Key key) { engine::input().post(engine::KeyEvent{key, false}); }
    /// Holds the key for `duration`, and runs a frame after it is let go.
    void press(engine::Key key, float duration = frameLength) {
        hold(key);
        runSeconds(duration);
        release(key);
        runFrames();
    }

    /// Spawns a one-off template, so that fields are set before any component is told.
    static engine::Object& build(std::string name, std::function<void(engine::Object&)> fill) {
        return engine::spawn({std::move(name), std::move(fill)});
    }

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    std::vector<std::string> errors_;
    engine::LogReceiver receiver_{[this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::error) errors_.emplace_back(text);
    }};

protected:
    engine::Engine engine_;
};

inline testing::AssertionResult isNear(engine::Vec3 actual, engine::Vec3 expected,
                                       float tolerance = 1e-3f) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y, actual.z,
                          expected.x, expected.y, expected.z);
}
