/*
 * Checks that a game killed in the middle of a purchase, claim or win leaves a profile with the
 * deal either whole or not begun. The deal is first played in this process, which gives the states
 * before and after it and any that frames leave between. A child process then plays the same
 * script on a profile of its own and is killed, once at the end and then at random moments. What
 * each profile holds is read by starting the game on it again, so both sides of a comparison have
 * gone through the same preparation.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "content/scenes/persistent_managers.h"
#include "drive/driver.h"
#include "engine/platform/notices.h"
#include "engine/platform/preferences.h"
#include "reliability/short_campaign.h"
#include "support/child_process.h"
#include "support/scripts.h"
#include "support/soak.h"

namespace {

using namespace engine;
using testing::AnyOf;

/// One purchase, claim or win, which a profile must show whole or not at all.
struct Deal {
    const char* name;
    std::string approach;  ///< Script lines that lead up to it.
    // Script lines that do the deal. They have no newline at the end, since playAndKill adds it,
    // and some close with a wait so that the last state seen is the finished one.
    std::string act;
};

void PrintTo(const Deal& deal, std::ostream* out) {
    *out << deal.name;
}

// These end in a newline so that further lines can follow. Initialisation runs from top to bottom
// within a source file, so atHome has to stay above atWheel, and all three above deals.
const std::string atHome = "scene MainMenuNew\nuntil Home\n";
const std::string atWheel = atHome + "tap DailyLogin\nwait 0.5\n";
const std::string inFight = "level 1 2\nuntil Briefing\nkey Enter\nwait 1\n";

const Deal deals[] = {
    {"Gun", atHome + "tap Weapon\ntap NextGun", "tap BuyGun"},
    {"Upgrade", atHome + "tap Weapon\nwait 0.5", "tap UpgradeDamage"},
    {"MediPack", atHome + "tap StoreInApp", "tap BuyMediPack"},
    {"Armour", atHome + "tap StoreInApp\ntap Armours", "tap BuyArmour"},
    {"Missiles", atHome + "tap StoreInApp\ntap Missiles", "tap \"BuyMissiles 1\""},
    {"BoughtSpin", atWheel, "tap BuySpin\nuntil SpinReward 20"},
    {"FreeSpin", atWheel, "tap Spin\nuntil SpinReward 20"},
    {"Calendar", atHome + "tap DailyBonus\nwait 0.5", "tap Collect\nuntil Home"},
    {"Task", "set Day1Task1isCompleted int 1\n" + atHome + "tap DailyTask\nwait 0.5",
     "tap Claim\nwait 3"},
    {"Victory", "level 1 1\nautoplay", "wait 15"},
    {"Video", atHome, "tap WatchVideo\ngone RewardedVideo 6"},
    {"LevelStore", inFight + "key Escape\nwait 1\ntap Store\nwait 0.5", "tap BuyMediPack"},
    {"Gift", inFight + "until Gift 60", "tap Gift"},
    {"Continue", inFight + "key MouseLeft 0.2\nkey W 5\nuntil ContinueOffer 120",
     "tap ContinueWithCash\nwait 0.1"},
};

class SuddenDeath : public testing::TestWithParam<Deal> {
protected:
    // Shared by savedStates and playAndKill, so that both begin the deal from the same cash, coins
    // and place in the game. The last wait lets the approach settle before the act starts.
    static std::string approach() {
        return "set TotalCash int 9000\nset TotalCoins int 900\nset tutorialCompleted int 1\n" +
               GetParam().approach + "\nwait 0.1\n";
    }

    /// Plays the deal undisturbed, and gives each state in which a frame left the profile.
    std::vector<PreferenceMap> savedStates() {
        drive::Driver driver({.session = {.data = data_.folder()}});
        runScript(driver, approach());
        // The first entry is the state before the deal. The handler is added only after the
        // approach has run, so the changes made on the way there are not recorded.
        std::vector<PreferenceMap> states{preferences().all()};
        Engine::current().on(Phase::commit, [&] {
            if (preferences().all() != states.back()) states.push_back(preferences().all());
        });
        runScript(driver, GetParam().act);
        return states;
    }

    /// What the player owns and has done, once the game has started on `profile` plus `values`.
    static PreferenceMap holdings(const std::string& profile, const PreferenceMap& values = {}) {
        // The values go in after the session has opened the profile but before prepareGame, which
        // thus meets them as if they had been stored. Any notice raised by opening the profile
        // fails the test.
        const app::Session session({.profile = profile});
        EXPECT_EQ(notices().take(), std::nullopt);
        for (const auto& [key, value] : values) preferences().set(key, value);
        content::prepareGame();
        return preferences().all();
    }
    static PreferenceMap holdings(const PreferenceMap& values) {
        // The temporary folder lives until the whole expression ends, so it is there for as long
        // as the game runs on it.
        return holdings(TemporaryFolder().path(), values);
    }

    /// Has a process of the game do the deal, and kills it `delay` into it, or else at its end.
    /// Gives the time from the deal's start to the kill.
    auto playAndKill(const std::string& profile, std::optional<std::chrono::nanoseconds> delay) {
        ChildProcess game(fmt::format("'{}/dustline-drive' --profile '{}' --data '{}' -",
                                      BUILD_FOLDER, profile, data_.folder()));
        // Waits until the game has worked through all that was sent: the key does not exist, so
        // "(unset)" comes back only when its turn is reached. Other output is skipped.
        const auto finish = [&] {
            game.send("\nget NoSuchKey\n");
            while (game.readLine() != "(unset)") continue;
        };
        game.send(approach());
        // The approach must be over before the clock starts, or loading would count towards the
        // deal's length and shift the kills.
        finish();
        const auto start = std::chrono::steady_clock::now();
        game.send(GetParam().act + '\n');
        delay ? std::this_thread::sleep_for(*delay) : finish();
        const auto length = std::chrono::steady_clock::now() - start;
        // True only if the signal ended the process, so a game that had already crashed or quit is
        // not taken for one that was killed.
        EXPECT_TRUE(WIFSIGNALED(game.stop(SIGKILL))) << "the game ended by itself";
        return length;
    }

private:
    ShortCampaign data_;
};

TEST_P(SuddenDeath, LeavesTheDealWholeOrUndone) {
    const std::vector<PreferenceMap> states = savedStates();
    const PreferenceMap before = holdings(states.front());
    const PreferenceMap after = holdings(states.back());
    // If both were equal, the comparisons below would hold for a deal that did nothing.
    ASSERT_NE(before, after);
    // A deal may spread over several frames, and a kill could fall after any of them, so every
    // state between must also come out whole or undone.
    for (const PreferenceMap& state : states) ASSERT_THAT(holdings(state), AnyOf(before, after));

    const TemporaryFolder finished;
    const auto length = playAndKill(finished.path(), std::nullopt);
    // Killed once it has answered, the game must already have the finished deal in its profile.
    // The length of this run scales the delays below.
    ASSERT_EQ(holdings(finished.path()), after);

    Random random(1);
    const int kills = trials(1, 50);
    int done = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const TemporaryFolder profile;
        // The draw is a percentage of the full length: with a deal of 2 s, 75 kills after 1.5 s.
        // Draws above 100 reach past the usual end, for runs that go slower or save late. Each
        // kill has a new profile, so none starts from what another left.
        playAndKill(profile.path(), length * random.range(0, 150) / 100);
        const PreferenceMap found = holdings(profile.path());
        ASSERT_THAT(found, AnyOf(before, after));
        done += found == after;
    }
    fmt::print("{}: {} kills, {} found the deal done, {} not begun\n", GetParam().name, kills, done,
               kills - done);
}

INSTANTIATE_TEST_SUITE_P(, SuddenDeath, testing::ValuesIn(deals),
                         testing::PrintToStringParamName());

}  // namespace
