#pragma once

#include "content/levels/level_site.h"
#include "game/level/location_waves_meta.h"

namespace content {

/// Which list of a location an enemy belongs to.
enum class Force { soldiers, vehicles };

/// Reads a level's waves, giving each enemy the values of its unit in data/units.json.
class Roster {
public:
    /// `strength` is the level's optional factors on every unit's health and damage.
    Roster(const LevelSite& site, const engine::DataNode& strength);

    /// From a location's list of waves, which may be absent.
    game::EnemyLevelMeta readWaves(const engine::DataNode& waves, Force force) const;
    /// An emplacement's values: those of the unit "emplacement", unless `entry` sets them.
    game::EnemyMeta readGunner(const engine::DataNode& entry) const;

private:
    game::EnemyMeta readSpawnPoint(const engine::DataNode& entry, Force force) const;
    void readRoute(const engine::DataNode& entry, game::EnemyMeta& meta) const;
    /// Walks the path's points from `round.from` on again, `round.laps` times in all, stopping
    /// where the first lap stops.
    static void repeatRound(const engine::DataNode& round, engine::Path& path,
                            std::vector<int>& stops);

    const LevelSite& site_;
    engine::DataNode units_;
    float healthFactor_ = 1;
    float damageFactor_ = 1;
};

}  // namespace content
