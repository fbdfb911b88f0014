/*
 * Builds the mission tree from the parsed missions file. readMissions makes a Mission from each
 * numbered key it finds, a Mission makes its stages, and a Stage makes its tasks, failure texts,
 * rewards and wave description. The constructors copy values through a RecordReader, so a field
 * whose key is absent keeps the default from its declaration. A null map is logged and leaves the
 * record at its defaults, but a null item of an array still takes its place in the list.
 */
#include "game/core/missions/mission.h"

#include "engine/platform/log.h"
#include "game/core/json/vx_map.h"
#include "game/core/missions/record_reader.h"

namespace game {

using namespace engine;

namespace {

std::vector<std::string> failureTexts(const RecordReader& stage) {
    const std::vector<const VxMap*> items = stage.objects("LevelFailedStrings");
    if (!items.empty()) logInfo("LevelFailedStrings {}", items.size());
    std::vector<std::string> texts;
    for (const VxMap* item : items) {
        std::string text;
        // The read gives false for an absent or null text, so such items add no empty string.
        if (item && RecordReader(*item).read("failedText", text)) texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<int> rewards(const RecordReader& stage) {
    const VxMap* bonus = stage.object("Bonus");
    if (!bonus) return {};
    std::vector<int> amounts;
    // The order of keys is that of Stage::Reward. Values are packed without gaps, so only cash 50
    // and xp 20 give {50, 20}, with cash in the place of coins.
    for (const char* key : {"gold", "cash", "xp"}) {
        if (bonus->ContainsProperty(key)) amounts.push_back(bonus->GetIntValueForKey(key, 0));
    }
    logInfo("Bonus {}", bonus->ToString());
    return amounts;
}

}  // namespace

Task::Task(const VxMap* map) {
    if (!map) {
        logWarning("Mission :: Stage :: tasks :: constructor : enemy map is null");
        return;
    }
    const RecordReader reader(*map);
    reader.read("objectives", objectives);
    reader.read("name", name);
    // An absent "type" leaves 0, while null or a value that is no whole number gives 1.
    reader.read("type", type, 1);
    reader.read("count", count, 1);
}

void Task::copyConstructor(const Task* task) {
    if (!task) return logWarning("Mission :: Stage :: tasks :: constructor :task is null");
    objectives = task->objectives;
    type = task->type;
    count = task->count;
    currentCount = 0;
}

Stage::Stage(const VxMap* map) {
    if (!map) {
        logWarning("stage :: constructor : Mission map is null");
        return;
    }
    const RecordReader reader(*map);
    if (const VxMap* player = reader.object("PlayerMeta")) {
        logInfo("PlayerMeta index {}", player->GetIntValueForKey("index", 1));
    }
    reader.read("stageBriefings", stageBriefings);
    reader.read("totalEnemies", totalEnemies, 0);
    reader.read("stage", stageMode, 0);
    reader.read("fpsY", fpsY, 3);
    reader.read("rotationX", rotationX, 0);
    // The field's type picks the overload of read. With "stageTime" absent the field stays 0, and
    // with null it becomes 60.
    reader.read("stageTime", stageTime, 60);
    reader.read("saveMeTime", saveMeTime, 5);
    reader.read("timeForWaveGeneration", timeForWaveGeneration, 60);
    reader.read("timeDecreasingFactor", timeDecreasingFactor, 10);
    reader.readPlayerPosition(playerPos);
    reader.read("bonus", bonus, 100);
    reader.read("bonusCoins", bonusCoins, 1);
    reader.read("buyPrice", buyPrice, 10);
    reader.read("saveMeCost", saveMeCost, 2);
    levelFailedStrings = failureTexts(reader);
    bonusList = rewards(reader);
    reader.readRecords("Tasks", tasks);
    // Asking for the key first keeps absence apart from null: null still gives an organiser,
    // filled with defaults.
    if (map->ContainsProperty("levelOrganiserMeta")) {
        levelOrganiserMeta.emplace((*map)["levelOrganiserMeta"]);
    }
}

Mission::Mission(const VxMap* map) {
    if (!map) {
        logWarning("Mission :: constructor : Mission map is null");
        return;
    }
    const RecordReader reader(*map);
    reader.read("MissionBriefings", missionBriefings);
    reader.read("MissionBonusPoints", missionBonusPoints, 0);
    reader.read("isTimeDependent", isTimeDependent, 0);
    reader.read("totalEnemies", totalEnemies, 0);
    reader.read("missionMode", missionMode, 0);
    reader.read("fpsY", fpsY, 3);
    reader.read("timeForWaveGeneration", timeForWaveGeneration, 60);
    reader.read("timeDecreasingFactor", timeDecreasingFactor, 10);
    reader.readPlayerPosition(playerPos);
    reader.readRecords("Stages", stages);
}

std::vector<Mission> readMissions(const VxMap& root) {
    logInfo(":: Missions count {}", root.count());
    std::vector<Mission> missions;
    // With a count of 3 and no "Mission2", the numbers 1 to 3 are tried and "Mission3" becomes the
    // second entry.
    for (int number = 1; number <= root.count(); ++number) {
        logInfo(":: Mission No:  {}", number - 1);
        if (const VxMap* map = root[fmt::format("Mission{}", number)]) missions.emplace_back(map);
    }
    return missions;
}

}  // namespace game
