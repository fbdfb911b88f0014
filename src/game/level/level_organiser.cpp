/*
 * Spawns a location's enemies wave by wave as kill counts reach their thresholds, and places the
 * player's rigs. `ManageAndGenerateWaves` looks at soldiers, tanks and helicopters in turn and
 * starts a routine for each kind whose next wave is due. The routine holds a `WaveInProgress`,
 * which blocks a second start and moves the kind on to its next wave at the end. `onCreate` must
 * run first, since it finds the rigs, sizes the tanks' slot marks and sets the current location.
 */
#include "game/level/level_organiser.h"

#include "engine/nav/path_follower.h"
#include "engine/scene/chance.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/sound_controller.h"
#include "game/core/tags.h"
#include "game/enemies/machines/destruction_vehicle.h"
#include "game/enemies/model_id.h"
#include "game/enemies/soldiers/enemy_soldier.h"
#include "game/level/game_scene_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/player/player_movement_animation_controller.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using namespace engine;

namespace {

/// A threshold that was passed between two checks still counts, or the level could not be won.
bool isWaveDue(const EnemyLevelMeta& kind, int kills) {
    // With thresholds 0, 3 and 6 and `currentWave` 1, 2 kills are too few and 4 start the wave.
    // The count is tested before `at`, so that the list is not read past its end once all enemies
    // are out.
    return !kind.isSpawning && kind.generatedCount < kind.enemiesCount &&
           kills >= kind.waveGenerationAtCount.at(kind.currentWave);
}

/// Marks a kind's next wave as under way, and as out when its routine ends.
class WaveInProgress {
public:
    explicit WaveInProgress(EnemyLevelMeta& kind) : kind_(kind) { kind_.isSpawning = true; }
    WaveInProgress(const WaveInProgress&) = delete;
    WaveInProgress& operator=(const WaveInProgress&) = delete;
    // Runs when the routine finishes or leaves by an exception. Until then `currentWave` stands
    // still, so `isFirst` and `size` keep meaning the same wave across the routine's waits.
    ~WaveInProgress() {
        kind_.isSpawning = false;
        ++kind_.currentWave;
    }

    bool isFirst() const { return kind_.currentWave == 0; }
    int size() const { return kind_.enemiesCountInWave.at(kind_.currentWave); }

private:
    EnemyLevelMeta& kind_;
};

// Spawners erase points from their list as they use them, so they work on copies, and the level's
// own lists stay whole for later waves.
std::vector<EnemyMeta> workingCopyOf(const std::vector<EnemyMeta>& points) {
    std::vector<EnemyMeta> copies(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) copies[i].CopyCOnstructor(points[i]);
    return copies;
}

/// The enemy of a spawn point, placed and given its path, but not yet its values.
Object& spawnEnemy(const EnemyMeta& point, std::string_view typePrefix = {}) {
    // The model id splits into a folder and a name: parts 3 and 2 with the prefix "Helicopter"
    // load "EnemyModels/3/Helicopter2".
    const std::array ids = splitModelId(point.modelId);
    const std::string path = fmt::format("EnemyModels/{}/{}{}", ids[0], typePrefix, ids[1]);

    Object& enemy = spawn(resources().load<Template>(path), point.enemyTransform->localPosition(),
                          point.enemyTransform->rotation());
    enemy.require<PathFollower>().path = point.path;
    return enemy;
}

/// Spawns `count` enemies at once, each at another of `points`.
template <class Spawn>
void spawnAtRandomPoints(EnemyLevelMeta& kind, std::vector<EnemyMeta> points, int count,
                         Spawn spawnAt) {
    for (int i = 0; i < count; ++i) {
        // The upper bound is excluded, so the index fits the list, which shrinks by one each turn;
        // `count` must not exceed the number of points. The index passed on is a place in the
        // shrunken list: drawing 0 twice from A, B, C uses A and then B, both with index 0.
        const int index = chance().range(0, static_cast<int>(points.size()));
        spawnAt(points.at(index), index);
        points.erase(points.begin() + index);
        ++kind.generatedCount;
    }
}

/// Up to 11 draws for a spawn point that no later tank wave has used, which is then marked.
int drawUnusedSlot(std::vector<bool>& used) {
    int slot = 0;
    for (int draws = 0; draws < 11; ++draws) {
        slot = chance().range(0, static_cast<int>(used.size()));
        if (!used.at(slot)) break;
    }
    // If all 11 draws hit used slots, the last one drawn is taken again, so the search ends even
    // when no slot is free. With 1 slot of 4 free and even draws, that happens about 4 times in
    // 100.
    used[slot] = true;
    return slot;
}

}  // namespace

void LevelOrganiser::onCreate() {
    allController = scene().find<AllGameControllers>();
    for (SingleLocationWaveMeta& location : locationWavesMeta.locationsMeta) {
        location.InitFillIndexes();
    }
    if (locationWavesMeta.totalLocations > 0) {
        // Points into `locationsMeta`, so that vector must not be resized afterwards. With no
        // locations it stays null here, and no wave starts.
        currentLocationMeta = locationWavesMeta.getCurrentLocationMeta();
    }
}

void LevelOrganiser::onStart() {
    levelFailedStrings = {"You Lost. Try to use MediPacks"};
}

void LevelOrganiser::InitEnemies() {
    ManageAndGenerateWaves();
    allController->setInitialMissiles(initialMissilesCount);
    for (const Ref<Object>& chunk : chunksToDisable) chunk->setActive(false);
    // Enabling comes second, so a chunk in both lists ends up active.
    for (const Ref<Object>& chunk : chunksToEnable) chunk->setActive(true);
    locationEntered(locationWavesMeta.currentLocationId);
}

void LevelOrganiser::ManageAndGenerateWaves() {
    if (!currentLocationMeta) {
        logInfo("Level Organiser :: ManageAndGenerateWaves : currentLocationMeta is null");
        return;
    }
    SingleLocationWaveMeta& location = *currentLocationMeta;
    if (locationWavesMeta.currentLocationId > locationWavesMeta.totalLocations) return;
    if (location.isLocationCleared) return;
    if (location.GetGeneratedEnemiesCountInThisLocation() > location.totalCount) return;

    // These are the current location's own counters, so wave thresholds count kills per location,
    // not over the whole level.
    const auto& kills =
        hub().gameSceneController->missionLocationProgress.getCurrentLocation().listOfTask;
    if (isWaveDue(location.soldierEnemiesMeta, kills[SingleLocationTask::soldiers])) {
        start(generateSoldierEnemiesWithNewWaves(&location.soldierEnemiesMeta));
    }
    if (isWaveDue(location.tankParams, kills[SingleLocationTask::tanks])) {
        start(generateTanksNew(&location.tankParams));
    }
    if (isWaveDue(location.HeliParams, kills[SingleLocationTask::helicopters])) {
        start(generateHeliWithNewWaves(&location.HeliParams));
    }
}

Routine LevelOrganiser::generateSoldierEnemiesWithNewWaves(EnemyLevelMeta* kind) {
    const WaveInProgress wave(*kind);
    auto points = workingCopyOf(kind->perWaveMeta.at(kind->currentWave).wavesMeta);
    if (!wave.isFirst()) hub().soundController->playVoice(chance().range(0, 6));
    co_await seconds(0.05f);

    spawnAtRandomPoints(*kind, std::move(points), wave.size(),
                        [](const EnemyMeta& point, int index) {
                            spawnEnemy(point).require<EnemySoldier>().setInitials(point, index);
                        });
}

Routine LevelOrganiser::generateTanksNew(EnemyLevelMeta* kind) {
    const WaveInProgress wave(*kind);
    auto points = workingCopyOf(kind->wavesMeta);
    co_await seconds(0.1f);

    for (int spawned = 0; spawned < wave.size(); ++spawned) {
        // The first wave draws from a list that shrinks, so its tanks do not share a point. Later
        // waves keep the list whole, because their index must match `positionFillIndex`; the first
        // wave leaves no marks there, so its points can be drawn again.
        const int index = wave.isFirst() ? chance().range(0, static_cast<int>(points.size()))
                                         : drawUnusedSlot(kind->positionFillIndex);
        const EnemyMeta& point = points.at(index);
        spawnEnemy(point).require<DestructionVehicle>().setInitials(point, index);
        ++kind->generatedCount;
        // Must follow the last use of `point`, which is a reference into this list.
        if (wave.isFirst()) points.erase(points.begin() + index);
        co_await seconds(0.3f);
    }
}

Routine LevelOrganiser::generateHeliWithNewWaves(EnemyLevelMeta* kind) {
    const WaveInProgress wave(*kind);
    auto points = workingCopyOf(kind->perWaveMeta.at(kind->currentWave).wavesMeta);
    co_await seconds(0.05f);

    spawnAtRandomPoints(
        *kind, std::move(points), wave.size(), [](const EnemyMeta& point, int index) {
            spawnEnemy(point, "Helicopter").require<DestructionVehicle>().setInitials(point, index);
        });
}

void LevelOrganiser::UpdateCurrentLocation() {
    ++locationWavesMeta.currentLocationId;
    // Null past the last location, which also stops further waves; the signal is then not raised.
    currentLocationMeta = locationWavesMeta.getCurrentLocationMeta();
    if (currentLocationMeta) locationEntered(locationWavesMeta.currentLocationId);
}

void LevelOrganiser::SetPlayerPosition() {
    Object* start = currentLocationMeta
                        ? currentLocationMeta->playerLevelMeta.GetStartPositionOnIndex(0)
                        : nullptr;
    if (!start) throw Error("{} has no start position", object().path());
    allController->setControllerPosition(*start, controllerId);
    const Object& rig = allController->getCurrentController().object();
    if (auto* rail = rig.get<PlayerMovementAnimationController>()) {
        rail->setPath(currentLocationMeta->playerLevelMeta.GetPathOnIndex(0));
    }
}

void LevelOrganiser::setRandomPlayerPosition(Object& t) {
    if (playerSpawningPoints.empty()) throw Error("{} has no spawning points", object().path());
    const Object& point = *chance().pick(playerSpawningPoints);
    t.setLocalPosition(point.localPosition());
    t.setLocalRotation(point.localRotation());
    if (Object* look = scene().findByTag(tag::lookObject)) look->setLocalPosition({0, 0.6f, 0});
    const Vec3 angles = point.localEuler();
    logInfo("rot ({}, {}, {})", angles.x, angles.y, angles.z);

    // The shorter list sets the limit: with 5 rigs and 3 positions, rigs 0 to 2 are moved.
    const auto rigs = std::min(allController->allControllers.size(), controllerPositions.size());
    for (std::size_t id = 0; id < rigs; ++id) {
        allController->setControllerPosition(*controllerPositions[id], static_cast<int>(id));
    }
}

std::string LevelOrganiser::getRandomfailedString() const {
    return levelFailedStrings.empty() ? "Value Is Null" : chance().pick(levelFailedStrings);
}

}  // namespace game
