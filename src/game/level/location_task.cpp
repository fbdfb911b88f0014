/*
 * Keeps a level's counters by location and decides when they meet their targets. The same types
 * serve for kills, which start at 0, and for targets, which come from the level's settings; the
 * checks compare one `MissionLocationTask` with another, place by place.
 */
#include "game/level/location_task.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/error.h"
#include "engine/platform/log.h"
#include "game/core/numbered.h"
#include "game/level/location_waves_meta.h"

namespace game {

using namespace engine;

// The order of the four counts must follow the `Slot` enum, because kills are added by slot.
SingleLocationTask::SingleLocationTask(const SingleLocationWaveMeta& location)
    : listOfTask{location.soldierEnemiesMeta.enemiesCount, location.tankParams.enemiesCount,
                 location.HeliParams.enemiesCount, location.HumveeParams.enemiesCount},
      specialObjectiveTask(location.objectiveTaskCount) {
    logInfo("Count {}", listOfTask.size());
}

bool SingleLocationTask::isCleared(const SingleLocationTask& singleLocTask) const {
    // Each slot must reach its own target, and a surplus does not carry over: 9 soldiers and 1
    // tank do not meet targets of 4 and 2.
    return std::ranges::equal(listOfTask, singleLocTask.listOfTask, std::greater_equal{}) &&
           specialObjectiveTask >= singleLocTask.specialObjectiveTask;
}

int SingleLocationTask::enemyCount() const {
    return std::accumulate(listOfTask.begin(), listOfTask.end(), 0);
}

MissionLocationTask::MissionLocationTask(const LocationWavesMeta& level, Counts counts) {
    for (const SingleLocationWaveMeta& location : level.locationsMeta) {
        listOfLocations.push_back(counts == Counts::targets ? SingleLocationTask(location)
                                                            : SingleLocationTask());
    }
}

SingleLocationTask& MissionLocationTask::getCurrentLocation() {
    SingleLocationTask* location = getLocationWithIndex(currentLocation);
    if (!location) throw Error("the level has no location {}", currentLocation);
    return *location;
}

SingleLocationTask* MissionLocationTask::getLocationWithIndex(int index) {
    return numbered(listOfLocations, index);
}

bool MissionLocationTask::getCurrentLocIsCleared(const MissionLocationTask& totalTasks) const {
    const SingleLocationTask* kills = numbered(listOfLocations, currentLocation);
    const SingleLocationTask* targets = numbered(totalTasks.listOfLocations, currentLocation);
    return kills && targets && kills->isCleared(*targets);
}

bool MissionLocationTask::getIsCleared(const MissionLocationTask& totalTasks) const {
    // With three locations this stays false while `currentLocation` is 1 or 2, whatever the
    // counts. The left list holds the kills and the right one the targets; lists of unequal length
    // do not match.
    return currentLocation >= std::ssize(listOfLocations) &&
           std::ranges::equal(listOfLocations, totalTasks.listOfLocations,
                              &SingleLocationTask::isCleared);
}

}  // namespace game
