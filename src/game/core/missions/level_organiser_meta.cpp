/*
 * Turns a stage's wave description into plain records, one per kind of enemy. LevelOrganiserMeta
 * reads its own fields and hands the map of a kind it finds to LevelEnemiesMeta, which reads
 * numbers, model records and counts through a RecordReader. A null map is logged and leaves the
 * defaults.
 */
#include "game/core/missions/level_organiser_meta.h"

#include "engine/platform/log.h"
#include "game/core/json/vx_map.h"
#include "game/core/missions/record_reader.h"

namespace game {

using namespace engine;

namespace {

// Leaves out an item that is null or has no "count", so later ones move up: counts 5, none, 9 give
// {5, 9}.
std::vector<int> countsOf(const std::vector<const VxMap*>& items) {
    std::vector<int> counts;
    for (const VxMap* item : items) {
        if (!item || !item->ContainsProperty("count")) continue;
        counts.push_back(item->GetIntValueForKey("count", 0));
    }
    return counts;
}

std::optional<LevelEnemiesMeta> enemiesOf(const VxMap& level, std::string_view kind) {
    // A key that is there but holds no object still yields a value, with its numbers at 0 and its
    // lists empty.
    if (!level.ContainsProperty(kind)) return std::nullopt;
    return LevelEnemiesMeta(level[kind]);
}

}  // namespace

LevelEnemiesMeta::LevelEnemiesMeta(const VxMap* meta) {
    if (!meta) {
        logWarning(" Vx :: enemy Details null");
        return;
    }
    const RecordReader reader(*meta);
    // Absent leaves 0 here, whereas null gives 1.
    reader.read("enemiesCount", enemiesCount, 1);
    reader.read("initialCount", initialCount, 1);
    reader.read("totalWaves", totalWaves, 1);
    reader.readRecords("initialMeta", initialMeta);
    reader.readRecords("wavesMeta", wavesMeta);
    const std::vector<const VxMap*> thresholds = reader.objects("waveGenerationCount");
    if (!thresholds.empty()) logInfo("waveGenerationCountIList {}", thresholds.size());
    waveGenerationCount = countsOf(thresholds);
    enemiesInWaveArray = countsOf(reader.objects("enemiesInWave"));
}

LevelOrganiserMeta::LevelOrganiserMeta(const VxMap* levelDetails) {
    if (!levelDetails) {
        logWarning("Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null");
        return;
    }
    const RecordReader reader(*levelDetails);
    reader.read("shouldReadMeta", shouldReadMeta, false);
    reader.read("totalEnemies", totalEnemies, 0);
    soldiersMeta = enemiesOf(*levelDetails, "soldierEnemies");
    tankEnemies = enemiesOf(*levelDetails, "tankEnemies");
    heliEnemies = enemiesOf(*levelDetails, "heliEnemies");
}

}  // namespace game
