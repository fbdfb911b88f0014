/*
 * Checks the exact text of two debugging aids, the frame rate line and the coloured log, markup
 * included.
 */
#include <gmock/gmock.h>

#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "game/core/debug/frame_rate.h"
#include "game/core/utils1.h"
#include "support/engine_test.h"

using namespace engine;
using namespace game;

namespace {

using DebugAids = EngineTest;

TEST_F(DebugAids, TheFrameRateLineFollowsTheTimeScale) {
    FPS_Calculator calculator;
    const auto lineAt = [&](float scale) {
        gameTime().setScale(scale);
        // Sixty frames of 1/40 second make 1.5 seconds, and the line read is the one left after
        // the last.
        for (int i = 0; i < 60; ++i) {
            engine_.runFrame(1.0f / 40);
            calculator.FPS_Update();
        }
        return calculator.output;
    };
    EXPECT_EQ(lineAt(1), "FPS: <color=yellow>40.0</color>");
    EXPECT_EQ(lineAt(0), "FPS: <color=red>0.0</color>");
}

TEST_F(DebugAids, AColouredLogLineBreaksAtEachDollar) {
    std::vector<std::string> lines;
    const LogReceiver receiver([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    // The prefix goes before the first piece only, while each piece gets its own colour tags.
    Utils1::CLog("* ", "A$B", "green");
    EXPECT_THAT(lines, testing::ElementsAre("<color=green>* A</color>", "<color=green>B</color>"));
}

}  // namespace
