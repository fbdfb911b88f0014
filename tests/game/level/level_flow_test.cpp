/*
 * Follows a level from its briefing through its waves and locations to a win, a loss, a continue
 * or a failed load. Kills are reported straight to the level and no soldier is harmed, so
 * livingSoldiers gives the number that has been spawned so far. A location from the helper brings
 * two soldiers and then one more, so three reports clear it. Waves, handovers and end screens come
 * after a wait, and several tests report more kills during that wait to see that nothing happens
 * twice.
 */
#include <gmock/gmock.h>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/ui/inspection.h"
#include "game/core/event_manager.h"
#include "game/economy/store_manager.h"
#include "game/level/level_organiser.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace engine;

/// A location whose first wave is two soldiers, and whose second, of one, follows the first kill.
std::string location(std::string_view extra = "") {
    // A damage of 0 keeps the soldiers from changing the player's health, which several tests
    // compare exactly.
    const std::string soldier =
        R"({"unit": "rifleman", "does": "idle", "at": [30, 60], "damage": 0})";
    // The numbered places let one soldier text be used three times. Doubled braces come out as
    // single ones.
    return fmt::format(R"({{"name": "Yard", {1} "soldiers": [{{"spawns": [{0}, {0}]}},
                                                             {{"afterKills": 1, "spawns": [{0}]}}]}})",
                       soldier, extra);
}

std::string levelOf(int locations) {
    // Only the first location gets a starting point for the player; the rest go without.
    std::string list = location(R"("start": {"at": [0, 0]},)");
    for (int i = 1; i < locations; ++i) list += "," + location();
    return fmt::format(R"({{"rig": 0, "locations": [{}]}})", list);
}

struct GameOverCount : Component {
    int count = 0;
    // Listens from its creation on, so it has to be added before the fall that it is to count.
    void onCreate() override { EventManager::gameOver().add(*this, &GameOverCount::heard); }
    void heard() { ++count; }
};

class LevelFlow : public LevelTest {
protected:
    static void report(int kills = 1) {
        for (int i = 0; i < kills; ++i) {
            level().IncrementEnemiesCountWithTypeNew(EnemyKillType::soldier, KillShot::body);
        }
    }
    /// Seconds until an object of that name is active.
    float secondsUntil(std::string_view name) {
        const float begun = now();
        // Gives up after 300 frames. The time that is returned then misses the expected one, so
        // the test fails instead of hanging.
        for (int frame = 0; frame < 300 && !isShown(name); ++frame) runFrames();
        return now() - begun;
    }
};

TEST_F(LevelFlow, TheBriefingOpensAfterItsWaitAndTheCompleteScreenAfterIts) {
    loadLevel(levelOf(1));
    runFrames();
    EXPECT_NEAR(secondsUntil("Briefing"), 2.7f, 0.01f);
    EXPECT_EQ(livingSoldiers().size(), 2u);

    hud().hideDescriptionpanel();
    runSeconds(1);
    // Three kills are all that the single location has, so the level is won.
    report(3);
    EXPECT_NEAR(secondsUntil("LevelComplete"), 5.1f, 0.01f);
    EXPECT_EQ(preferences().getString("unlockedMissions"), "1_2");
}

TEST_F(LevelFlow, AWaveComesOnceHoweverManyKillsFallInItsWait) {
    playLevel(levelOf(1));
    report();
    // The first kill has already made the second wave due. Neither this call nor the next kill may
    // start it again, so 2 and 1 make 3 soldiers.
    level().currentLevelMeta->ManageAndGenerateWaves();
    report();
    runSeconds(1);
    EXPECT_EQ(livingSoldiers().size(), 3u);
}

TEST_F(LevelFlow, AClearedLocationIsHandedOverOnce) {
    playLevel(levelOf(3));
    report();
    runSeconds(0.2f);
    report(2);
    runSeconds(2);
    EXPECT_TRUE(reads("Location Cleared"));
    // A surplus kill in the middle of the handover. It must neither clear the second location nor
    // bring on its second wave.
    report();
    runSeconds(5);

    EXPECT_EQ(level().missionLocationProgress.currentLocation, 2);
    EXPECT_EQ(level().currentLevelMeta->locationWavesMeta.currentLocationId, 2);
    // Three soldiers of the first location and the first two of the second.
    EXPECT_EQ(livingSoldiers().size(), 5u);
    EXPECT_FALSE(level().isGameCompleted);
}

TEST_F(LevelFlow, LocationsWithoutTargetsAreClearedOneByOne) {
    playLevel(
        R"({"rig": 0, "locations": [{"name": "A", "start": {"at": [0, 0]}}, {"name": "B"}]})");
    // Neither location has anything to kill, so a single report clears the one that is current.
    level().IncrementEnemiesCountWithTypeNew(EnemyKillType::markedAnimal, KillShot::body);
    runSeconds(4);
    level().SetPlayersHealth(100);
    runSeconds(1);
    // The fall and the continue come between the two locations and must not clear the second by
    // themselves.
    level().retryGame(1);
    EXPECT_FALSE(level().isGameCompleted);
    level().IncrementEnemiesCountWithTypeNew(EnemyKillType::markedAnimal, KillShot::body);
    EXPECT_TRUE(level().isGameCompleted);
}

TEST_F(LevelFlow, AFallIsOneGameOverAndALaterLastKillWinsOnlyAfterAContinue) {
    playLevel(levelOf(1));
    const auto& gameOvers = scene().create("Count").add<GameOverCount>();
    level().SetPlayersHealth(150);
    // The player has already fallen, so this hit must not announce a second game over.
    level().SetPlayersHealth(150);
    // Completes the kills while the game is over. The win is held back until the continue below.
    report(3);
    runSeconds(1);
    EXPECT_EQ(gameOvers.count, 1);
    EXPECT_TRUE(isShown("ContinueOffer"));
    EXPECT_FALSE(level().isGameCompleted);

    level().retryGame(0.9f);
    EXPECT_EQ(level().playerHealth, 100);
    EXPECT_TRUE(level().isGameCompleted);
}

TEST_F(LevelFlow, AWonLevelCannotBeLost) {
    playLevel(levelOf(1));
    report(3);
    // Both ways of losing, a fatal hit and a direct call, must do nothing once the level is won.
    level().SetPlayersHealth(500);
    level().GameOver();
    // Longer than the 5.1 seconds that the complete screen takes to appear.
    runSeconds(6);
    EXPECT_TRUE(isShown("LevelComplete"));
    EXPECT_FALSE(isShown("LevelFailed"));
}

TEST_F(LevelFlow, ATimeContinueGivesAHundredSecondsAndStartsTheWaveThatWasPassed) {
    playLevel(levelOf(1));
    // Cuts the level's time to one second, so that the clock ends it and not a hit.
    level().totalTime = 1;
    runSeconds(1);
    ASSERT_TRUE(level().isGameOver);
    EXPECT_EQ(level().gameOverMode, GameOverMode::time);
    // The first of these kills makes the second wave due, but while the game is over no soldier
    // may come.
    report(2);
    runSeconds(2);
    EXPECT_EQ(livingSoldiers().size(), 2u);

    level().retryGame(2);
    runSeconds(0.2f);
    EXPECT_NEAR(level().remainingTime, 100, 1);
    // The wave that was due arrives after the continue: 2 and 1 make 3.
    EXPECT_EQ(livingSoldiers().size(), 3u);
}

TEST_F(LevelFlow, ArmourTakesTheWholeOfTheHitThatEndsIt) {
    hub().storeManager->SetSelectedArmour(2);
    playLevel();
    hud().ButtonClicks("ArmourPressed");
    // The set takes 150 and has 10 left, so it began with 160.
    level().SetPlayersHealth(150);
    EXPECT_EQ(level().armourHealth, 10);
    // Only 10 of these 50 can be met by the armour, yet the other 40 are dropped and health stays
    // at 100. The next hit reaches the player in full.
    level().SetPlayersHealth(50);
    runSeconds(1);
    EXPECT_TRUE(reads("Armour Ended!!"));
    EXPECT_EQ(level().playerHealth, 100);
    level().SetPlayersHealth(5);
    EXPECT_EQ(level().playerHealth, 95);
}

TEST_F(LevelFlow, ALevelFileThatIsThereButFaultyLeadsBackToTheMenu) {
    const TemporaryFolder data;
    createFolder(data.path() + "/levels");
    // A copy of the real data folder, needed to read the units from it and to put it back after
    // each load.
    const DataFolder ours = dataFolder();
    // The unit list is sound, so the only fault in the folder is the level's own text.
    writeFile(data.path() + "/units.json", ours.read("units.json"));
    scenes().define("Faulty", content::buildSelectedLevel);
    const char* const faults[] = {
        R"({"rig": 0,,})",  // Not JSON.
        R"({"rig": 0, "locations": [{"name": "Yard", "start": {"at": [0, 0]},
            "soldiers": [{"spawns": [{"unit": "stranger", "at": [1, 1]}]}]}]})"};
    for (const char* text : faults) {
        writeFile(data.path() + "/levels/1-1.json", text);
        dataFolder() = DataFolder(data.path());
        hub().SelectedLevel = 1;
        scenes().load("Faulty");
        runFrames(1);
        // The real folder returns before the next frames, in which the menu is loaded.
        dataFolder() = ours;
        runFrames(2);
        // Exactly one error is expected, and it has to begin with the name of the faulty level.
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::StartsWith("levels/1-1.json: ")))
            << text;
        EXPECT_EQ(scenes().activeName(), sceneName::mainMenuNew) << text;
    }
}

TEST_F(LevelFlow, ASelectionWithoutALevelLeadsBackToTheMenu) {
    // The first mission has no such level, so the load must report that and go back to the menu.
    hub().SelectedLevel = 11;
    scenes().define("Missing", content::buildSelectedLevel);
    scenes().load("Missing");
    runFrames(2);
    EXPECT_THAT(takeErrors(), testing::ElementsAre("mission 1 has no level 11"));
    EXPECT_EQ(scenes().activeName(), sceneName::mainMenuNew);
}

TEST(LevelClock, ReadsMinutesAndSeconds) {
    // Fractions are cut off and not rounded, so 9.9 reads 09. From 10 to 59 seconds the expected
    // text begins with a space, and from a full minute on it does not.
    const std::pair<float, const char*> cases[] = {{0, "00 : 00"},   {9.9f, "00 : 09"},
                                                   {10, " 00 : 10"}, {59, " 00 : 59"},
                                                   {65, "01 : 05"},  {600, "10 : 00"}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(GameSceneController::getTimeString(time), text);
}

}  // namespace
}  // namespace game
