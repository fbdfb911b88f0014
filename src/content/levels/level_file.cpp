/*
 * Turns a level file into an inactive holder with an organiser on it, plus the markers, paths and
 * handlers that the data asks for. The rig and whether it can move are settled first, since the
 * missiles, the start height, the starting crate and the rides depend on them. Locations are then
 * appended one at a time, and the readers work on the newest entry, whose position in the list is
 * its number. What appears later is hooked to the organiser's locationEntered signal.
 */
#include "content/levels/level_file.h"

#include <algorithm>

#include "content/levels/cues.h"
#include "content/levels/emplacements.h"
#include "content/levels/rides.h"
#include "content/levels/roster.h"
#include "content/levels/staging.h"
#include "content/levels/wildlife.h"
#include "content/models/weapons/weapon_models.h"
#include "content/places/place.h"
#include "content/templates/machines/air_strike.h"
#include "content/templates/props/props.h"
#include "content/templates/rigs/rigs.h"
#include "content/templates/weapons/pickups.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/level/level_organiser.h"
#include "game/weapons/air_strike_controller.h"
#include "game/world/demolition.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

bool isObjective(const DataNode& entry) {
    return props::isObjective(entry["template"].text());
}

/// Stands an objective up as the level begins, and makes it a target once `location` is entered.
void addObjective(const Template& recipe, const Pose& pose, int location, LevelOrganiser& level) {
    // The reference sits behind a shared pointer, so that copies of the handler see the same
    // objective. For an objective of location 3, entering 1 spawns it unwanted, 2 leaves it so,
    // and 3 makes it wanted.
    level.locationEntered.connect(
        [=, objective = std::make_shared<Ref<Demolition>>()](int entered) {
            if (!*objective)
                *objective = spawn(recipe, pose.position, pose.rotation).require<Demolition>();
            if (entered <= location) (*objective)->setWanted(entered == location);
        });
}

/// Has the "objects" of a level or location appear, as roots, once that location is entered.
void readObjects(const DataNode& entries, int location, const LevelSite& site,
                 LevelOrganiser& level) {
    for (const DataNode& entry : entries.itemsOrNone()) {
        entry.allowOnly({"template", "at", "turn", "faces"});
        // Looked up during the build, so that an unknown name fails here and not once the location
        // is entered.
        const Template* recipe = resources().find<Template>(entry["template"].text());
        if (!recipe) entry["template"].fail("there is no such template");
        if (isObjective(entry)) {
            addObjective(*recipe, site.pose(entry), location, level);
            continue;
        }
        whenEntered(level, location, [recipe, pose = site.pose(entry)] {
            spawn(*recipe, pose.position, pose.rotation);
        });
    }
}

/// A player who walks can always go back to the start for more rounds.
void addStartingCrate(const DataNode& start, const LevelSite& site, LevelOrganiser& level) {
    if (!level.isControllerMoveable || !rigWalks(level.controllerId)) return;
    whenEntered(level, 1, [pose = site.pose(start)] {
        spawn(ammoCrateNearby(), pose.position, pose.rotation);
    });
}

// Without a "start" the list of start positions stays empty, which readLocation accepts for any
// location but the first.
PlayerLevelMeta readPlayer(const DataNode& location, const LevelSite& site, int rig) {
    PlayerLevelMeta player;
    if (location.has("start")) {
        Pose pose = site.pose(location["start"].allowOnly({"at", "turn", "faces"}));
        pose.position.y += rigHeight(rig);
        player.startPositions.emplace_back(site.addMarker("Start", pose));
    }
    return player;
}

void readLocation(const DataNode& entry, const LevelSite& site, const Roster& roster,
                  LevelOrganiser& level) {
    // These two names are refused ahead of the general check, so that the error can say where such
    // enemies belong.
    for (const char* field : {"tanks", "humvees"}) {
        if (!entry.has(field)) continue;
        entry[field].fail("no kill counts towards this target: list them under \"vehicles\"");
    }
    entry.allowOnly({"name", "start", "path", "soldiers", "vehicles", "objects", "objectives",
                     "circuit", "emplacements", "spotter", "cutScene", "animals"});

    std::vector<SingleLocationWaveMeta>& locations = level.locationWavesMeta.locationsMeta;
    // This reference holds only while the list does not grow, so nothing called below may append
    // another location.
    SingleLocationWaveMeta& location = locations.emplace_back();
    location.locName = entry["name"].text();
    location.playerLevelMeta = readPlayer(entry, site, level.controllerId);
    // Comes before readRide, which refuses a location whose path list the cut scene has already
    // filled.
    readCutScene(entry["cutScene"], site, level, location);
    location.soldierEnemiesMeta = roster.readWaves(entry["soldiers"], Force::soldiers);
    location.HeliParams = roster.readWaves(entry["vehicles"], Force::vehicles);
    location.totalCount =
        location.soldierEnemiesMeta.enemiesCount + location.HeliParams.enemiesCount;
    if (entry.has("objectives")) {
        // Only objects whose template is an objective count as standing: with three objects, two
        // of them objectives, the field may ask for 0 to 2.
        const auto standing = std::ranges::count_if(entry["objects"].itemsOrNone(), isObjective);
        // Set before readEmplacements, which adds one for each gun. With 2 objectives and one
        // emplacement the count ends at 3; in the other order the gun would be lost.
        location.objectiveTaskCount = entry["objectives"].integerIn(0, static_cast<int>(standing));
    }
    readObjects(entry["objects"], static_cast<int>(locations.size()), site, level);

    // The first location must have a start, because both the starting crate and the first ride set
    // out from it.
    if (locations.size() == 1 && !entry.has("start"))
        entry["start"].fail("the level needs a start");
    if (locations.size() == 1) addStartingCrate(entry["start"], site, level);
    readEmplacements(entry, site, roster, level);
    if (rigRides(level.controllerId)) {
        readRide(entry, site, level);
    } else {
        for (const char* field : {"path", "circuit"}) {
            if (entry.has(field)) entry[field].fail("this rig does not ride");
        }
    }
    // The level's enemy total is taken from the first location, so the others have to match it: 12
    // enemies followed by 10 is an error.
    if (location.totalCount != locations.front().totalCount) {
        entry.fail(fmt::format("has {} enemies, but the HUD shows the first location's total, {}",
                               location.totalCount, locations.front().totalCount));
    }
}

Guns readGuns(const DataNode& entries) {
    constexpr int mostRounds = 9999;
    Guns guns;
    for (const DataNode& entry : entries.itemsOrNone()) {
        entry.allowOnly({"id", "clip", "reserve"});
        guns.gunItems.push_back({entry["id"].integerIn(0, weapons::weaponCount - 1),
                                 entry["clip"].integerIn(1, mostRounds),
                                 entry["reserve"].integerIn(0, mostRounds)});
    }
    return guns;
}

std::string readPlace(const DataNode& node) {
    if (!node.exists()) return {};
    if (!std::ranges::count(placeNames(), node.text())) node.fail("there is no such place");
    return node.text();
}

void addOwnScenery(const DataNode& entries, const LevelSite& site, LevelOrganiser& level) {
    if (!entries.exists()) return;
    Object& chunk = site.holder().addChild("LevelScenery");
    chunk.setActive(false);
    addScenery(chunk, site.place(), entries);
    level.chunksToEnable.emplace_back(chunk);
}

}  // namespace

std::optional<DataNode> levelFile(int mission, int level) {
    const std::string name = fmt::format("levels/{}-{}.json", mission, level);
    // Mission 2, level 3 is looked for as levels/2-3.json. The check makes an absent level an
    // ordinary empty answer, while a file that exists goes on to be loaded.
    if (!dataFolder().exists(name)) return {};
    return DataNode::load(name);
}

LevelOrganiser& buildLevel(Object& parent, const DataNode& file) {
    file.allowOnly({"place", "rig", "moveable", "time", "missiles", "guns", "strength", "scenery",
                    "objects", "locations", "intro", "walkIn", "covers", "lightmaps", "range"});
    Object& holder = parent.addChild("Level");
    // Inactive throughout the build, so that the organiser does not start on half-read data.
    // Activating it is left to the caller.
    holder.setActive(false);
    const LevelSite site(holder, readPlace(file["place"]));
    const Roster roster(site, file["strength"]);

    LevelOrganiser& level = holder.add<LevelOrganiser>();
    // The id also indexes the missile counts below, and its range keeps that index within the
    // list.
    level.controllerId = file["rig"].integerIn(0, rigCount() - 1);
    level.isControllerMoveable = file["moveable"].booleanOr(true);
    if (file.has("time")) level.levelTime = file["time"].numberIn(10, 3600);
    level.initialMissilesCount.assign(rigCount(), 0);
    if (file.has("missiles")) {
        level.initialMissilesCount[level.controllerId] = file["missiles"].integerIn(0, 999);
    }
    level.airStrikeController = addAirStrike(holder);
    level.gun = readGuns(file["guns"]);
    addOwnScenery(file["scenery"], site, level);
    // The level's own objects are treated as those of location 1, but they do not add to its
    // objective count.
    readObjects(file["objects"], 1, site, level);

    for (const DataNode& entry : file["locations"].items())
        readLocation(entry, site, roster, level);
    LocationWavesMeta& waves = level.locationWavesMeta;
    // Checked before front() is called on the list below.
    if (waves.locationsMeta.empty()) file["locations"].fail("the level needs a location");
    waves.totalLocations = static_cast<int>(waves.locationsMeta.size());
    waves.totalLevelEnemies = waves.locationsMeta.front().totalCount;

    readIntro(file["intro"], site, level);
    readWalkIn(file["walkIn"], site, level);
    readCovers(file["covers"], site, level);
    readLightmaps(file["lightmaps"], level);
    addWildlife(file, site, level);
    return level;
}

}  // namespace content
