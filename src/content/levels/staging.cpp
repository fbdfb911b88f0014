/*
 * Reads the optional staging fields of a level file and puts them into a LevelOrganiser. Some take
 * effect at once, as paths, flags and scene objects; others are callbacks left with whenPlayed or
 * whenEntered for later in play. The locations and controllerId must be in the organiser before
 * the walk-in and the covers are read, because both look at them. Cut scenes come before the
 * walk-in, which checks whether the first location's path is taken.
 */
#include "content/levels/staging.h"

#include <algorithm>

#include "content/levels/cues.h"
#include "content/places/lightmap_sets.h"
#include "content/templates/cut_scenes.h"
#include "content/templates/rigs/rigs.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/hud/ui_controller.h"
#include "game/level/cut_scene.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"
#include "game/player/all_game_controllers.h"
#include "game/player/current_rig.h"
#include "game/player/soldier/player_event_listener.h"
#include "game/player/soldier/player_movement_controller.h"
#include "game/weapons/weapon_controller.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

std::vector<DataNode> twoOrMore(const DataNode& list) {
    if (list.items().size() < 2) list.fail("expected at least two");
    return list.items();
}

Shot readShot(const DataNode& entries, const LevelSite& site) {
    Shot shot;
    for (const DataNode& entry : twoOrMore(entries)) {
        entry.allowOnly({"at", "faces"});
        shot.eyes.push_back(site.point(entry["at"]));
        shot.subjects.push_back(site.point(entry["faces"]));
    }
    return shot;
}

}  // namespace

void readIntro(const DataNode& entry, const LevelSite& site, LevelOrganiser& level) {
    if (!entry.exists()) return;
    entry.allowOnly({"flight", "closeUp"});
    level.isIntroNeeded = true;
    level.IntroScene =
        addIntro(site.holder(), readShot(entry["flight"], site), readShot(entry["closeUp"], site));
}

void readCutScene(const DataNode& points, const LevelSite& site, LevelOrganiser& level,
                  SingleLocationWaveMeta& location) {
    if (!points.exists()) return;
    twoOrMore(points);
    location.playerLevelMeta.path.emplace_back(site.addPath(points));
    location.locationClearedAction = 1;
    // More than one location may have a cut scene, so this runs only while the level's object has
    // no LevelCameraAnimationController.
    if (!level.object().get<LevelCameraAnimationController>()) addCutScene(level.object());
}

void readWalkIn(const DataNode& points, const LevelSite& site, LevelOrganiser& level) {
    if (!points.exists()) return;
    if (level.controllerId != soldierRig) points.fail("only the weapon-slot soldier walks in");
    PlayerLevelMeta& player = level.locationWavesMeta.locationsMeta.front().playerLevelMeta;
    if (!player.path.empty()) points.fail("the first location's cut scene has taken its path");

    // Held by reference, so that the raising below changes this path and not a copy. Only y
    // changes: with a rig height of 2, a point at y 1 goes to y 3.
    Path& walk = site.addPath(points);
    for (Vec3& point : walk.waypoints) point.y += rigHeight(soldierRig);
    player.path.emplace_back(walk);
    // Nothing is captured: the UI, the rig and the scene controller are looked up when the
    // callback runs.
    whenPlayed(level, 1, [] {
        scene().find<UIController>()->DisableCurrentControllerUI();
        currentRig()->require<PlayerEventListener>().canMove = true;
        hub().gameSceneController->MovePlayerAtStarting();
    });
}

void readCovers(const DataNode& points, const LevelSite& site, LevelOrganiser& level) {
    if (level.controllerId != coverRig) {
        if (points.exists()) points.fail("only the cover-to-cover rig takes them");
        return;
    }
    std::vector<Ref<Object>> covers;
    for (const DataNode& point : twoOrMore(points)) {
        covers.emplace_back(
            site.addMarker("Cover", {site.point(point) + axis::up * rigHeight(coverRig)}));
    }
    const Vec3 start = level.locationWavesMeta.locationsMeta.front()
                           .playerLevelMeta.startPositions.front()
                           ->position();
    // Positions must be exactly equal, so a start that is merely near a cover fails. If covers
    // coincide, the first one wins.
    const auto first = std::ranges::find(
        covers, start, [](const Ref<Object>& cover) { return cover->position(); });
    if (first == covers.end()) points.fail("the level's start must be one of them");

    // The list is copied into the callback, which outlives this function. The index counts from 0:
    // a start on the third cover gives 2.
    whenEntered(level, 1, [covers, index = static_cast<int>(first - covers.begin())] {
        const Object& rig = hub().refAllController->allControllers[coverRig]->object();
        auto& mover = rig.require<PlayerMovementController>();
        mover.setPlayerPositions(covers);
        mover.currentIndex = index;
    });
}

void readLightmaps(const DataNode& number, LevelOrganiser& level) {
    if (!number.exists()) return;
    // The number is checked here, while the level is read, and not when the callback runs. `level`
    // is held by reference and must outlive the callback.
    whenEntered(level, 1, [&level, set = number.integerIn(1, lightmapSetCount)] {
        level.start(GameSceneController::LoadLightMap(set));
    });
}

}  // namespace content
