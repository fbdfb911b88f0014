/*
 * Reads a location's fixed guns and its spotter helicopter. The data is checked and the markers
 * are placed at once, while the spawning is left to cues that wait for play to begin there. Each
 * gun adds to the objective count of the newest location, so that location must have been appended
 * beforehand.
 */
#include "content/levels/emplacements.h"

#include "content/levels/cues.h"
#include "content/models/machines/machine_models.h"
#include "content/templates/machines/enemy_machines.h"
#include "game/enemies/common_enemy_behaviour.h"
#include "game/enemies/machines/heli_ai.h"
#include "game/level/level_organiser.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

void readEmplacement(const DataNode& entry, int location, const LevelSite& site,
                     const Roster& roster, LevelOrganiser& level) {
    // Read now and not inside the cue, so that bad data fails while the level is being built.
    const EnemyMeta values = roster.readGunner(entry);
    Object& pit = site.addMarker("GunPit", site.pose(entry));
    machines::addGunPit(pit);
    // The values are copied into the cue, but the pit is held by reference and has to last until
    // the cue fires.
    whenPlayed(level, location, [values, &pit] {
        auto& gunner =
            spawn(emplacementGun(), pit.position(), pit.rotation()).require<CommonEnemyBehaviour>();
        gunner.health = static_cast<float>(values.health);
        gunner.damage = values.damage;
        gunner.attackTime = values.attackTime;
        gunner.delayTime = values.delayTime;
    });
}

std::vector<Ref<Object>> readMarkers(const DataNode& points, const LevelSite& site) {
    // The cue later calls front() on both lists, so an empty one is refused here.
    if (points.items().empty()) points.fail("it needs a point");
    std::vector<Ref<Object>> markers;
    for (const DataNode& point : points.items()) {
        markers.emplace_back(site.addMarker("SpotterPoint", {site.point(point)}));
    }
    return markers;
}

void readSpotter(const DataNode& entry, int location, const LevelSite& site,
                 LevelOrganiser& level) {
    entry.allowOnly({"from", "to"});
    whenPlayed(level, location,
               [from = readMarkers(entry["from"], site), to = readMarkers(entry["to"], site)] {
                   const Vec3 start = from.front()->position();
                   // Flattened, so that a difference in height between the two points does not
                   // tilt the helicopter.
                   const Quat heading = lookRotation(flattened(to.front()->position() - start));
                   HeliAI& pilot = spawn(scriptedHelicopter(), start, heading).require<HeliAI>();
                   pilot.heli_origin = from;
                   pilot.heli_dest = to;
                   pilot.heli_canStart();
               });
}

}  // namespace

void readEmplacements(const DataNode& location, const LevelSite& site, const Roster& roster,
                      LevelOrganiser& level) {
    std::vector<SingleLocationWaveMeta>& locations = level.locationWavesMeta.locationsMeta;
    // Locations count from 1, so the number of the newest one equals the size of the list.
    const int number = static_cast<int>(locations.size());
    for (const DataNode& entry : location["emplacements"].itemsOrNone()) {
        readEmplacement(entry, number, site, roster, level);
        ++locations.back().objectiveTaskCount;
    }
    if (location.has("spotter")) readSpotter(location["spotter"], number, site, level);
}

}  // namespace content
