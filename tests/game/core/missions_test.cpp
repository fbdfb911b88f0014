/*
 * Feeds mission texts to the reader and checks the records, the lookups and the level table that
 * come of them. Text is decoded into records, which missionTableFrom then turns into the table.
 * Values of a wrong shape are reported as errors that a test collects with takeErrors while
 * loading goes on, whereas a missing file or an incomplete catalogue makes prepareGame throw.
 * Small written texts come first, then random damage, then the shipped missions.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/data_folder.h"
#include "engine/platform/error.h"
#include "engine/platform/files.h"
#include "game/core/json/json_serializer.h"
#include "game/core/missions/mission_reader.h"
#include "game/core/missions/missions_files.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "support/game_test.h"
#include "support/mutation.h"
#include "support/soak.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Uses every key that a stage can have.
constexpr std::string_view fullFile = R"({"Version": 2.5, "Ads": {"Home": 2, "Pause": null},
  "Mission1": {"MissionBriefings": "Go \u00e9\ud83d\ude00", "fpsY": null, "Stages": [
    {"stageBriefings": "First", "stageTime": null, "PlayerMeta": {"index": 2}, "bonus": "12",
     "playerPosX": 1, "playerPosY": 2.5e0, "playerPosZ": null, "Bonus": {"cash": 250, "xp": 40},
     "LevelFailedStrings": [{"failedText": "Dead"}, {"other": 1}],
     "Tasks": [{"name": "kill", "count": null, "objectives": "Win"}],
     "levelOrganiserMeta": {"shouldReadMeta": "yes", "tankEnemies": 3, "humveeEnemies": {},
       "soldierEnemies": {"enemiesCount": "abc", "wavesMeta": [{"id": "1_2_1", "speed": null}],
                          "waveGenerationCount": [{"count": 2}, {"other": 1}, {"count": 5}]}}},
    {"playerPosX": 1}]},
  "Mission3": {"MissionBriefings": "Third", "Stages": []}})";

class Missions : public EngineTest {
protected:
    // The base class is constructed before this member, so EngineTest is already set up when
    // Instance() is called.
    MissionReader& reader = MissionReader::Instance();
};

TEST_F(Missions, AbsentKeysGiveZeroAndNullGivesTheDefault) {
    reader.ReadFromResources(fullFile);
    const Stage& first = *reader.getStageWithMissionandStageId(1, 1);
    const Stage& second = *reader.getStageWithMissionandStageId(1, 2);
    // Stage 1-1 has "stageTime": null and gets the default 60; stage 1-2 lacks the key and gets 0.
    EXPECT_EQ(first.stageTime, 60);
    EXPECT_EQ(second.stageTime, 0);
    EXPECT_EQ(first.playerPos, Vec3(1, 2.5f, 0));
    EXPECT_EQ(second.playerPos, Vec3(0));
    // The amounts keep the order of the text.
    EXPECT_THAT(first.bonusList, ElementsAre(250, 40));
    // The entry without failedText adds nothing to the list.
    EXPECT_THAT(first.levelFailedStrings, ElementsAre("Dead"));
    EXPECT_EQ(first.tasks.at(0).count, 1);
    EXPECT_EQ(reader.adsParser.Home, 2);
    // Advertising numbers follow another rule than stages: null gives -1 and an absent key 1, not
    // 0.
    EXPECT_EQ(reader.adsParser.Pause, -1);
    EXPECT_EQ(reader.adsParser.GameOver, 1);

    const LevelOrganiserMeta& waves = first.levelOrganiserMeta.value();
    // The word "yes" counts as true.
    EXPECT_TRUE(waves.shouldReadMeta);
    // "abc" is no number, so the count becomes 1.
    EXPECT_EQ(waves.soldiersMeta->enemiesCount, 1);
    // The middle entry has no count and is skipped, not read as 0.
    EXPECT_THAT(waves.soldiersMeta->waveGenerationCount, ElementsAre(2, 5));
    EXPECT_EQ(waves.soldiersMeta->wavesMeta.at(0).speed, 1);
    EXPECT_EQ(waves.soldiersMeta->wavesMeta.at(0).health, 0);
    // The plain 3 still makes tankEnemies present, while the empty object given for the humvees
    // counts as none.
    EXPECT_TRUE(waves.tankEnemies);
    EXPECT_FALSE(waves.heliEnemies || waves.humveeEnemies);
}

TEST_F(Missions, LookupsGoByPlaceAndSurviveASecondRead) {
    EXPECT_FALSE(reader.getCurrentStage());
    reader.ReadFromResources(fullFile);
    // Held across the second read below, which appends to the same list, so records must not move
    // when it grows.
    const Stage* first = reader.getCurrentStage();
    // Places count through the list and ignore the numbers in the keys: Mission3 is the second
    // entry.
    EXPECT_EQ(reader.getMissionWithIndex(2)->missionBriefings, "Third");
    // Places start at 1, so 0 finds nothing. Mission 1 has two stages, the mission in second place
    // has none, and there is no third.
    for (const auto& [mission, stage] : {std::pair{0, 1}, {1, 0}, {1, 3}, {2, 1}, {3, 1}}) {
        EXPECT_FALSE(reader.getStageWithMissionandStageId(mission, stage));
    }
    reader.ReadFromResources(fullFile);
    // Two missions from each read: the second adds to the list and replaces nothing.
    EXPECT_EQ(reader.missionsList.size(), 4u);
    // An id beyond the stages falls back on the first stage instead of null.
    EXPECT_EQ(reader.getStageWithId(99), first);
    EXPECT_EQ(first->stageBriefings, "First");
}

TEST_F(Missions, AValueOfTheWrongShapeIsNamedAndTheRestStillLoads) {
    reader.ReadFromResources(R"({"Mission1": {"Stages": [
        {"stageBriefings": null, "fpsY": "high", "Bonus": 3, "Tasks": {}, "totalEnemies": 4},
        7, {"stageBriefings": "Third"}]}})");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("stageBriefings"), HasSubstr("fpsY"),
                                          HasSubstr("Bonus"), HasSubstr("Tasks")));
    // This key follows the four faulty ones in the same stage, so it shows that reading went on.
    EXPECT_EQ(reader.getStageWithId(1)->totalEnemies, 4);
    // The bare 7 is no stage but keeps its place, so the entry after it is still number 3.
    EXPECT_EQ(reader.getStageWithId(3)->stageBriefings, "Third");
}

TEST_F(Missions, ATableRefusesADebtAHugeRewardAndAnUnknownFight) {
    const std::string text = R"({"Mission1": {"Stages": [
        {"stage": 3, "Bonus": {"gold": 5, "cash": 20, "xp": 9}},
        {"stage": 9, "Bonus": {"gold": 5, "cash": -500000, "xp": 9}},
        {"stage": -1, "Bonus": {"gold": 1000001, "cash": 20, "xp": 9}}]}})";
    const auto table = missionTableFrom(readMissions(VxMap(Utils::JsonSerializer::Decode(text))));
    const MissionsFromInspector& mission = table.at(0);
    EXPECT_EQ(mission.GetLevelFromInspector(1)->lvlMode, LevelMode::sniper);
    // The text gives gold, cash, xp as 5, 20, 9, and the table puts cash first.
    EXPECT_THAT(mission.GetLevelFromInspector(1)->bonusList, ElementsAre(20, 5, 9));
    // One bad amount discards the whole bonus: the cash of 20 and the xp of 9 in the third stage
    // are lost along with its gold. An unknown stage number falls back on assault.
    for (int level : {2, 3}) {
        EXPECT_EQ(mission.GetLevelFromInspector(level)->lvlMode, LevelMode::assault) << level;
        EXPECT_THAT(mission.GetLevelFromInspector(level)->bonusList, ElementsAre(0, 0, 0));
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"stage\" of stage 1-2 is 9"),
                                          HasSubstr("\"Bonus\" of stage 1-2"),
                                          HasSubstr("\"stage\" of stage 1-3 is -1"),
                                          HasSubstr("\"Bonus\" of stage 1-3")));
}

TEST_F(Missions, AMissingFileIsAnErrorThatNamesIt) {
    const TemporaryFolder folder;
    // With the gun catalogue in place, the missions are what prepareGame finds missing; otherwise
    // the error could name guns.json.
    std::filesystem::copy(DataFolder().path("guns.json"), folder.path());
    provide<DataFolder>(folder.path());
    EXPECT_THAT(content::prepareGame,
                testing::ThrowsMessage<Error>(HasSubstr("MissionsMeta/Missions.json")));
}

TEST_F(Missions, ACatalogueWithoutEveryGunOfTheStoreIsAnErrorThatNamesIt) {
    const TemporaryFolder folder;
    // The text is valid JSON of the right shape, so the complaint has to be about the number of
    // guns.
    writeFile(folder.path() + "/guns.json", R"({"guns": []})");
    provide<DataFolder>(folder.path());
    EXPECT_THAT(content::prepareGame, testing::ThrowsMessage<Error>(HasSubstr(
                                          "guns.json: guns: expected the 16 guns of the store")));
}

TEST_F(Missions, NoMutationOfAFileCrashesOrHangsTheReaders) {
    using Utils::JsonSerializer;
    const int runs = trials(6000, 60000);
    const std::string shipped = shippedMissionsText();
    Random random(seedOfTrials());
    int loaded = 0;
    for (int run = 0; run < runs; ++run) {
        // Run 0 and each hundredth after it damage the shipped text; the others use the small one,
        // which reaches every key at less cost.
        const std::string text = mutatedJson(run % 100 ? std::string(fullFile) : shipped, random);
        // Reading appends, so missions left from an earlier run would count this one as loaded.
        reader.missionsList.clear();
        ASSERT_NO_THROW(reader.ReadFromResources(text)) << text;
        ASSERT_NO_THROW(missionTableFrom(readMissions(reader.allMissions))) << text;
        loaded += !reader.missionsList.empty();
        // Damaged values are expected to raise errors, so these are taken and dropped.
        takeErrors();

        bool success = false;
        // This holds for refused texts too: the nothing they decode to must also survive being
        // written and read.
        JsonSerializer::Decode(JsonSerializer::Encode(JsonSerializer::Decode(text)), success);
        ASSERT_TRUE(success) << "what was read cannot be written and read again: " << text;
    }
    // With 6000 runs, more than 1200 and fewer than 4800 must give missions. Outside that range
    // the damage would test either the grammar or the records, but hardly both.
    EXPECT_GT(loaded, runs / 5) << "too few mutations reach the records";
    EXPECT_LT(loaded, runs * 4 / 5) << "too few mutations break the grammar";
}

using ShippedMissions = GameTest;

TEST_F(ShippedMissions, EveryLevelIsInTheFileAndInTheTableWithTheSameRewards) {
    for (int mission = 1; mission <= GameController::totalMissions; ++mission) {
        for (int number = 1; number <= hub().totalLevels; ++number) {
            const auto* stage =
                MissionReader::Instance().getStageWithMissionandStageId(mission, number);
            const auto* level = findLevelInTable(mission, number);
            // Both pointers are used below, so the test stops here if either is null.
            ASSERT_TRUE(stage && level) << mission << '-' << number;
            EXPECT_NE(level->lvlBriefings, "");
            const std::vector<int>& file = stage->bonusList;
            // The table swaps the first two amounts of the file. at() throws if a stage lists
            // fewer than three.
            EXPECT_THAT(level->bonusList, ElementsAre(file.at(1), file.at(0), file.at(2)));
        }
        // One past the last level must find nothing, so the table holds no surplus.
        EXPECT_FALSE(findLevelInTable(mission, hub().totalLevels + 1));
    }
    EXPECT_FALSE(findLevelInTable(4, 1));
    EXPECT_EQ(readMissions(VxMap(Utils::JsonSerializer::Decode(referenceMissionsText()))).size(),
              3u);
}

}  // namespace
