#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/errors.h"
#include "support/scripts.h"
#include "support/soak.h"

namespace {

/// A player who owns every gun, and has the means to continue and to buy.
std::string wealth() {
    std::string lines = "set Advertising string all\nset unlockedMissions string 3_10\n";
    for (const char* key : {"TotalCash", "TotalCoins"})
        lines += fmt::format("set {} int 9000\n", key);
    for (const char* key : {"MedicPackCount", "MissilesCount", "AirStrikeCount"}) {
        lines += fmt::format("set {} int 3\n", key);
    }
    for (int gun = 1; gun < 16; ++gun) lines += fmt::format("set GunUnlocked{} int 1\n", gun);
    return lines;
}

/// The parameter counts through the campaign from 0, and is the seed; DUSTLINE_SEED=N moves the
/// seeds on by thirty for each step past 1.
using RandomInput = testing::TestWithParam<int>;

TEST_P(RandomInput, NeverBreaksALevelOrTheMenusAfterIt) {
    const std::uint64_t seed = GetParam() + 30 * (seedOfTrials() - 1);
    drive::Driver driver({.session = {.seed = seed}});
    const int mission = GetParam() / 10 + 1;
    const int level = GetParam() % 10 + 1;
    const std::string script =
        fmt::format("set tutorialCompleted int {}\nlevel {} {}\nmonkey {}\nmonkey {}",
                    int{GetParam() > 0}, mission, level, trials(30, 100), trials(0, 25));
    EXPECT_EQ(errorOf([&] { runScript(driver, wealth() + script); }), "no error");
}

// The short form leaves out two levels in three.
INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::Range(0, 30, trials(3, 1)));

}  // namespace
