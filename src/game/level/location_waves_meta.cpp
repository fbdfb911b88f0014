/*
 * Looks up entries of the level's settings by number, giving null where there is none, and gathers
 * a location's four enemy kinds so that they can be counted and reset together.
 */
#include "game/level/location_waves_meta.h"

#include "engine/scene/object.h"
#include "game/core/numbered.h"

namespace game {

using namespace engine;

namespace {

template <class T>
T* entryOf(const std::vector<Ref<T>>& list, int index) {
    // Callers count from 0 and `numbered` from 1, hence the added 1: index 0 asks for entry 1.
    const Ref<T>* entry = numbered(list, index + 1);
    return entry ? entry->get() : nullptr;
}

}  // namespace

Object* PlayerLevelMeta::GetStartPositionOnIndex(int i) const {
    return entryOf(startPositions, i);
}

Object* PlayerLevelMeta::GetEndPositionOnIndex(int i) const {
    return entryOf(endPositions, i);
}

Path* PlayerLevelMeta::GetPathOnIndex(int i) const {
    return entryOf(path, i);
}

std::array<EnemyLevelMeta*, 4> SingleLocationWaveMeta::kinds() {
    return {&soldierEnemiesMeta, &tankParams, &HeliParams, &HumveeParams};
}

int SingleLocationWaveMeta::GetGeneratedEnemiesCountInThisLocation() {
    // Summed afresh in each call, so repeated calls do not add up.
    generatedCount = 0;
    for (const EnemyLevelMeta* kind : kinds()) generatedCount += kind->generatedCount;
    return generatedCount;
}

void SingleLocationWaveMeta::InitFillIndexes() {
    for (EnemyLevelMeta* kind : kinds()) kind->InitFillIndex();
}

SingleLocationWaveMeta* LocationWavesMeta::getCurrentLocationMeta() {
    SingleLocationWaveMeta* location = numbered(locationsMeta, currentLocationId);
    if (!location) logInfo("Location Waves Meta {} meta is null", currentLocationId);
    return location;
}

}  // namespace game
