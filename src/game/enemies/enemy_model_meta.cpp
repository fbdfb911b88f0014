/*
 * Builds an enemy's record either from fixed values or from a map of the missions file, read key
 * by key.
 */
#include "game/enemies/enemy_model_meta.h"

#include "engine/platform/log.h"
#include "game/core/missions/record_reader.h"

namespace game {

using namespace engine;

EnemyModelMeta::EnemyModelMeta()
    : modelMetaId("1_2_1"),
      prefabName("Dummy"),
      health(100),
      damage(1),
      speed(1),
      attackTime(10),
      hitFactor(1),
      fireRate(2),
      delayTime(4) {}

// Does not start from the default constructor's values: after a null map `health` is 0, not 100,
// and the model id is empty, not "1_2_1".
EnemyModelMeta::EnemyModelMeta(const VxMap* enemy) {
    if (!enemy) {
        logWarning("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null");
        return;
    }
    logInfo("EnemyModelMeta");
    const RecordReader reader(*enemy);
    reader.read("prefabName", prefabName);
    // The model id is stored under "id", unlike the other values, whose keys match their field
    // names.
    if (reader.read("id", modelMetaId)) logInfo("id");
    if (reader.read("damage", damage, 1)) logInfo("damage");
    reader.read("health", health, 10);
    if (reader.read("speed", speed, 1)) logInfo(":: Float value speed {}", speed);
    reader.read("attackTime", attackTime, 5);
    reader.read("hitFactor", hitFactor, 1);
    if (reader.read("fireRate", fireRate, 2)) logInfo(":: Float value fireRate {}", fireRate);
    if (reader.read("delayTime", delayTime, 8)) logInfo(":: Float value delayTime {}", delayTime);
}

}  // namespace game
