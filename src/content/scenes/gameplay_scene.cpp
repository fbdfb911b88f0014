/*
 * Puts together the scene in which the selected level is played: missions, object pool, rigs, HUD
 * and controller. The selection is read from the hub, both to find the level's file and to place
 * the level in the mission arrays. A missing file still yields a scene with a controller, while a
 * faulty one sends the player back to the menu.
 */
#include "content/scenes/gameplay_scene.h"

#include "content/levels/level_file.h"
#include "content/scenes/place_scenes.h"
#include "content/screens/hud/hud.h"
#include "content/sounds/music.h"
#include "content/sounds/voices.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/pools.h"
#include "content/templates/rigs/rigs.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "game/core/game_controller.h"
#include "game/core/scene_names.h"
#include "game/level/game_scene_controller.h"
#include "game/level/mission_manager.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Of the thirty organisers, only the one that will be played is built.
void addMissions(Scene& scene, const DataNode& file) {
    const int missionNumber = hub().SelectedMission;
    const int levelNumber = hub().SelectedLevel;
    MissionManager& missions = scene.create("MissionManager").add<MissionManager>();
    MissionOrganiser& mission = missions.object().addChild("Mission").add<MissionOrganiser>();
    LevelOrganiser& level = buildLevel(mission.object(), file);

    // The arrays are filled up to the selected number, with the one that was built at the end.
    // Mission 3 sits at index 2 behind two empty slots, and levels work the same way. Both numbers
    // must be at least 1, since `back()` needs an element.
    missions.missionOrganisersArray.resize(missionNumber);
    missions.missionOrganisersArray.back() = mission;
    mission.levelsArray.resize(levelNumber);
    mission.levelsArray.back() = level;
    if (file.has("place")) choosePlace(file["place"].text());
}

void addController(Scene& scene) {
    Object& object = scene.create("GameSceneController");
    AudioSource& ambience = object.add<AudioSource>();
    ambience.clip = sounds::wind();
    ambience.loop = true;
    GameSceneController& controller = object.add<GameSceneController>();
    controller.DummyManager = scene.create("DummyManager");
    // Finds a level only if `addMissions` has run before. On the path without a file there is
    // none, and `camSwitcher` is left unset.
    if (const auto* level = scene.find<LevelOrganiser>(Search::all)) {
        controller.camSwitcher = level->IntroScene;
    }
    controller.CompleteSound = sounds::victorySting();
    controller.playerHitSound = sounds::playerHurts().front();
}

}  // namespace

void buildSelectedLevel(Scene& scene) {
    const bool built = logFailures([&] {
        // Without its file, the controller says that the level is missing, and leads back to the
        // menu.
        if (const auto file = levelFile(hub().SelectedMission, hub().SelectedLevel)) {
            buildGameplayScene(scene, *file);
        } else {
            addController(scene);
        }
    });
    // A file that is there but faulty has been named with its fault.
    if (!built) scenes().load(sceneName::mainMenuNew);
}

void buildGameplayScene(Scene& scene, const DataNode& file) {
    // The missions come before the controller, which looks for the level among them, and the rigs
    // before the HUD, which is given what `addRigs` returns.
    addMissions(scene, file);
    addObjectPool(scene);
    addHud(scene, addRigs(scene));
    addController(scene);
}

}  // namespace content
