/*
 * Checks that the game still gets through its menus and a level when its stored preferences hold
 * absurd values. The fixture first takes an ordinary tour and keeps the preferences it leaves,
 * with the rarer keys added, as the usual set. The test then swaps each value for an odd one
 * picked by its type, and takes the same tour again from those. A soak run goes on to try the odd
 * values one key at a time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "drive/driver.h"
#include "engine/platform/preferences.h"
#include "reliability/short_campaign.h"
#include "support/errors.h"
#include "support/scripts.h"
#include "support/soak.h"

namespace {

using namespace engine;

/// Through every menu, taking what is on offer, and on to a victory.
constexpr char tour[] = R"(
    scene MainMenuNew
    until Home
    tap Settings
    key Escape
    tap DailyBonus
    wait 0.5
    tap Collect
    wait 0.5
    scene MainMenuNew
    tap DailyLogin
    wait 0.5
    tap Spin
    tap Back
    tap DailyTask
    wait 0.5
    tap Achievements
    scene MainMenuNew
    tap Weapon
    wait 0.5
    tap NextGun
    scene MainMenuNew
    tap StoreInApp
    tap Armours
    tap Missiles
    tap AirStrikes
    tap "BuyAirStrikes 1"
    scene Store
    until STORE 1
    tap Medipacks
    until Buy3 1
    tap Buy3
    key Escape
    until Shields 1
    tap Shields
    until Shield1 1
    tap Shield1
    scene MainMenuNew
    tap Play
    until "Level 1-1"
    level 1 1
    autoplay 60
    until Skip
    key Enter
    until Next)";

/// Keys that the game reads, but that one tour does not write.
const PreferenceMap rarerKeys{{"Advertising", "all"},
                              {"Audio", "no"},
                              {"Language", "English"},
                              {"DDValue", 0},
                              {"MissionVersion", 1.0f},
                              {"sensitivity", 1.0f},
                              {"sound", 0},
                              {"music", 0},
                              {"tutorialStep", 1},
                              {"PlayerScore", 0},
                              {"TotalSpins", 0},
                              {"SpinStake", 0},
                              {"MedicPackCount", 0},
                              {"MissilesCount", 0},
                              {"missilesCount", 0},
                              {"Gernades", 0},
                              {"SelectedArmour", -1},
                              {"PurchaseArmour0", 0},
                              {"DailyTaskDay", 1},
                              {"Day1Task1isClaimed", 0},
                              {"Day1TasksisClaimed", 0},
                              {"AchievementModel1isClaimed", 0},
                              {"DailyLoginDay2isClaimed", 0},
                              {"DailyBonusDay2isclaimed", 0},
                              {"failedGiftCount1", 0},
                              {"achUnlocked_0", 0}};

/// What to put in place of a value of each type.
struct Oddity {
    const char* name;
    PreferenceValue forInt;
    PreferenceValue forFloat;
    PreferenceValue forString;

    // Goes by the type that the usual value holds; what is neither int nor float counts as a
    // string. For a TotalCoins of 900, WrongType gives "many" and Huge gives the largest int. The
    // reference is to a member of this Oddity, so the caller may assign it over `usual` itself.
    const PreferenceValue& replacing(const PreferenceValue& usual) const {
        if (std::holds_alternative<int>(usual)) return forInt;
        return std::holds_alternative<float>(usual) ? forFloat : forString;
    }
};

// GoogleTest prints the parameter through this, and PrintToStringParamName makes that the end of
// the test's name. A name may therefore hold only letters, digits and underscores, and must not
// occur twice.
void PrintTo(const Oddity& oddity, std::ostream* out) {
    *out << oddity.name;
}

using Whole = std::numeric_limits<int>;
using Real = std::numeric_limits<float>;

// The columns are what replaces an int, a float and a string. Negative uses lowest() because min()
// of a float is the smallest positive normal number.
const Oddity oddities[] = {
    {"WrongType", "many", Real::quiet_NaN(), 7},
    {"Negative", Whole::min(), Real::lowest(), "-5_-5"},
    {"Huge", Whole::max(), Real::max(), "32767_32767"},
};

class OddPreferences : public testing::TestWithParam<Oddity> {
protected:
    // Runs anew for each test, as GoogleTest builds a fresh fixture every time. insert() keeps the
    // values that the tour wrote and adds just the keys it did not.
    OddPreferences() {
        EXPECT_EQ(takeTour({{"TotalCoins", 900}, {"total_coins", 2450}}), "no error");
        usual_ = left_;
        usual_.insert(rarerKeys.begin(), rarerKeys.end());
    }

    /// Gives the error that it stopped with. It is days after any tour that left `values`.
    std::string takeTour(const PreferenceMap& values) {
        drive::Driver driver({.session = {.data = data_.folder()}});
        // usual_ is empty only during the constructor's tour, which therefore keeps the session's
        // own date. Later tours start two days on.
        if (!usual_.empty()) calendar().set(calendar().now() + 2 * secondsPerDay);
        for (const auto& [key, value] : values) preferences().set(key, value);
        std::string outcome = errorOf([&] { runScript(driver, tour); });
        // Read while the driver still exists, and also when the script stopped with an error.
        left_ = preferences().all();
        return outcome;
    }

    ShortCampaign data_;
    PreferenceMap usual_;
    // Overwritten by every tour, which is why the constructor copies it to usual_.
    PreferenceMap left_;
};

TEST_P(OddPreferences, LeaveTheMenusAndALevelWorking) {
    PreferenceMap allOdd = usual_;
    // Each value is replaced according to its own type, so the keys stay the same and one tour
    // meets all the odd values together.
    for (auto& [key, value] : allOdd) value = GetParam().replacing(value);
    EXPECT_EQ(takeTour(allOdd), "no error");
    if (!soaking()) return;

    // One odd value can keep the game from ever reading another.
    for (const auto& [key, value] : allOdd) {
        // Starts from the usual set each time, so that odd values do not pile up and a failure
        // points to the one key it names.
        PreferenceMap oneOdd = usual_;
        oneOdd[key] = value;
        EXPECT_EQ(takeTour(oneOdd), "no error") << key;
    }
    fmt::print("{} keys\n", allOdd.size());
}

INSTANTIATE_TEST_SUITE_P(, OddPreferences, testing::ValuesIn(oddities),
                         testing::PrintToStringParamName());

}  // namespace
