/*
 * Turns the waves, spawn points and emplacement guns of a level file into the records that the
 * organiser works from. An entry draws its numbers from a unit in units.json and may override
 * them. Wave counts build up as the waves are read, because the bounds on each "afterKills" depend
 * on the waves before it. Only enemies that move get a route, kept as waypoints and indices into
 * them.
 */
#include "content/levels/roster.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/nav/path.h"
#include "engine/scene/resources.h"
#include "game/enemies/enemy_model.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

EnemyModel::Behaviour behaviourOf(const DataNode& name) {
    using enum EnemyModel::Behaviour;
    return name.choice<EnemyModel::Behaviour>({{"idle", idle},
                                               {"idleAndContinuousFire", idleAndContinuousFire},
                                               {"moveAndHide", moveAndHide},
                                               {"moveFireMove", moveFireMove},
                                               {"stopAndFireContinuous", stopAndFireContinuous},
                                               {"moving", moving},
                                               {"fireAndHideLeft", fireAndHideLeft},
                                               {"fireAndHideRight", fireAndHideRight}});
}

/// The enemy id and type id of a unit, which must have a template in its force.
std::string modelOf(const DataNode& unit, const DataNode& usedAt, Force force) {
    const int enemy = unit["enemy"].integerIn(1, 99);
    const int type = unit["type"].integerIn(1, 99);
    // Enemy 3 of type 2 is looked up as EnemyModels/3/2 among soldiers and as
    // EnemyModels/3/Helicopter2 among vehicles, but the id returned is 3_2 for both.
    const std::string path = fmt::format("EnemyModels/{}/{}{}", enemy,
                                         force == Force::vehicles ? "Helicopter" : "", type);
    if (!resources().find<Template>(path))
        usedAt.fail(fmt::format("there is no template {}", path));
    return fmt::format("{}_{}", enemy, type);
}

/// A value of `entry`, or else of its unit.
float valueOf(const DataNode& entry, const DataNode& unit, std::string_view field, float lowest,
              float highest) {
    return (entry.has(field) ? entry : unit)[field].numberIn(lowest, highest);
}

}  // namespace

Roster::Roster(const LevelSite& site, const DataNode& strength)
    : site_(site), units_(DataNode::load("units.json")) {
    if (!strength.exists()) return;
    strength.allowOnly({"health", "damage"});
    healthFactor_ = strength["health"].numberIn(0.1f, 20);
    damageFactor_ = strength["damage"].numberIn(0, 20);
}

EnemyLevelMeta Roster::readWaves(const DataNode& waves, Force force) const {
    EnemyLevelMeta kind;
    for (const DataNode& wave : waves.itemsOrNone()) {
        wave.allowOnly({"afterKills", "count", "spawns"});
        // Appending the next wave may move these records, so the reference is good only within
        // this pass of the loop.
        std::vector<EnemyMeta>& points = kind.perWaveMeta.emplace_back().wavesMeta;
        for (const DataNode& entry : wave["spawns"].items()) {
            points.push_back(readSpawnPoint(entry, force));
        }
        if (points.empty()) wave["spawns"].fail("a wave needs a spawn point");

        // A wave that waited for more kills than there are enemies before it would never come.
        const int earliest = kind.enemiesCount > 0 ? kind.waveGenerationAtCount.back() + 1 : 0;
        // Thresholds have to rise from wave to wave. After waves of 5 and 4 enemies, the second of
        // them due at 5 kills, a third wave may name 6 to 9 kills, and waits for 9 if it names
        // none.
        kind.waveGenerationAtCount.push_back(
            wave["afterKills"].integerInOr(earliest, kind.enemiesCount, kind.enemiesCount));

        const int available = static_cast<int>(points.size());
        // A wave may bring fewer enemies than it has spawn points, but not more.
        const int count = wave["count"].integerInOr(1, available, available);
        kind.enemiesCountInWave.push_back(count);
        kind.enemiesCount += count;
    }
    return kind;
}

EnemyMeta Roster::readSpawnPoint(const DataNode& entry, Force force) const {
    entry.allowOnly({"unit", "does", "at", "turn", "faces", "path", "stops", "round", "health",
                     "speed", "damage", "bulletBurst", "attackTime", "fireRate", "delayTime"});
    const DataNode unit = units_[entry["unit"].text()];
    if (!unit.exists()) entry["unit"].fail("units.json has no such unit");
    const auto value = std::bind_front(valueOf, entry, unit);

    const EnemyModel::Behaviour behaviour = behaviourOf(entry["does"]);
    // The strength factors apply after the range check, so a health of 100 at a factor of 1.5
    // gives 150, and a scaled value may leave the range. The behaviour's number becomes the third
    // part of the model id.
    EnemyMeta meta{
        .enemyTransform = site_.addMarker("SpawnPoint", site_.pose(entry)),
        .speed = value("speed", 0, 60),
        .stopPoint = {},
        .attackTime = value("attackTime", 1, 60),
        .modelId = fmt::format("{}_{}", modelOf(unit, entry["unit"], force),
                               EnemyModel::numberOf(behaviour)),
        .health = roundToInt(value("health", 10, 1e5f) * healthFactor_),
        .bulletBurst = roundToInt(value("bulletBurst", 1, 30)),
        .damage = value("damage", 0, 100) * damageFactor_,
        .fireRate = value("fireRate", 0.1f, 60),
        .delayTime = value("delayTime", 1, 120),
    };
    if (!EnemyModel::stands(behaviour)) {
        readRoute(entry, meta);
    } else if (entry.has("path")) {
        entry["path"].fail("an enemy that stands has no path");
    }
    return meta;
}

EnemyMeta Roster::readGunner(const DataNode& entry) const {
    entry.allowOnly({"at", "turn", "faces", "health", "damage", "attackTime", "delayTime"});
    // All emplacement guns share this one unit. The remaining fields keep their defaults, since
    // readEmplacement takes only the four set here.
    const DataNode unit = units_["emplacement"];
    const auto value = std::bind_front(valueOf, entry, unit);
    return {.attackTime = value("attackTime", 0.1f, 60),
            .health = roundToInt(value("health", 10, 1e5f) * healthFactor_),
            .damage = value("damage", 0.1f, 100) * damageFactor_,
            .delayTime = value("delayTime", 0, 120)};
}

void Roster::readRoute(const DataNode& entry, EnemyMeta& meta) const {
    // The spawn point becomes waypoint 0, so a path of three points has four waypoints and its
    // stops may be 1 to 3.
    meta.path = site_.addPath(entry["path"], {meta.enemyTransform->localPosition()});
    const int last = meta.path->waypointCount() - 1;
    for (const DataNode& stop : entry["stops"].itemsOrNone()) {
        meta.stopPoint.push_back(stop.integerIn(1, last));
    }
    // With no "stops" field the enemy stops at the end of its path, whereas an empty list leaves
    // it without stops.
    if (!entry.has("stops")) meta.stopPoint = {last};
    if (entry.has("round")) repeatRound(entry["round"], *meta.path, meta.stopPoint);
}

void Roster::repeatRound(const DataNode& round, Path& path, std::vector<int>& stops) {
    round.allowOnly({"from", "laps"});
    const int length = path.waypointCount();
    const int from = round["from"].integerIn(1, length - 1);
    const int laps = round["laps"].integerIn(1, 100);
    // Copied, because the inserts below grow the very list that is being repeated.
    const std::vector<Vec3> lap(path.waypoints.begin() + from, path.waypoints.end());
    std::vector<int> lapStops;
    std::ranges::copy_if(stops, std::back_inserter(lapStops),
                         [&](int stop) { return stop >= from; });
    for (int i = 1; i < laps; ++i) {
        path.waypoints.insert(path.waypoints.end(), lap.begin(), lap.end());
        // With waypoints 0 to 4, "from" 2 and 3 laps, the lap is 2, 3, 4. A stop at 4 then recurs
        // at 7 and 10, and the path ends with 11 waypoints. A stop at 1 lies before the round and
        // is not repeated.
        const int shift = i * static_cast<int>(lap.size());
        for (const int stop : lapStops) stops.push_back(stop + shift);
    }
}

}  // namespace content
