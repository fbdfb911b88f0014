/*
 * Registers the resources and the scenes with the running engine, and then opens one of those
 * scenes by name. The definitions have to come first, because loading a name that was not defined
 * is an error.
 */
#include "content/catalogue.h"

#include "content/places/lightmap_sets.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/older/older_scenes.h"
#include "content/scenes/persistent_managers.h"
#include "content/scenes/place_scenes.h"
#include "content/scenes/splash.h"
#include "content/scenes/test_level/demo_menu.h"
#include "content/scenes/test_level/test_level.h"
#include "content/screens/hud/pop_ups.h"
#include "content/screens/kit/toasts.h"
#include "content/screens/services/promotion.h"
#include "content/templates/machines/enemy_machines.h"
#include "content/templates/props/props.h"
#include "content/templates/soldiers.h"
#include "content/templates/weapons/pickups.h"
#include "content/templates/weapons/slot_weapons.h"
#include "engine/scene/scene_library.h"
#include "game/core/scene_names.h"

namespace content {

using namespace engine;

void defineResources() {
    defineRateUsResource();
    defineSoldierResources();
    defineVehicleResources();
    defineSlotWeapons();
    defineDemoPlayer();
    defineLightmapSets();
    definePopUpResources();
    props::defineResources();
    definePickupResources();
}

void defineCatalogue() {
    defineResources();
    // The order of these calls sets the scene numbers, counted from 0: splash is 0 and the main
    // menu is 1. A scene put in between would shift the numbers of those after it.
    scenes().define(game::sceneName::splash, buildSplash);
    scenes().define(game::sceneName::mainMenuNew, buildMainMenu);  // The updater opens number 1.
    scenes().define(game::sceneName::updater, buildUpdater);
    scenes().define(game::sceneName::testLevel, buildTestLevel);
    scenes().define(game::sceneName::demoMenu, buildDemoMenu);
    scenes().define(game::sceneName::gamePlayFPSMain, buildSelectedLevel);
    defineOlderMenus();
    defineOlderLevels();
    defineWorkbench();
    definePlaceScenes();
}

void startGame(std::string_view firstScene) {
    // Replaced here, before the test further down, so that an empty name and the splash name take
    // the same path through the rest of the function.
    if (firstScene.empty()) firstScene = game::sceneName::splash;
    scenes().load(firstScene);
    kit::showToasts();
    // Outside any scene's builder, so that bad data stops the program with its one sentence.
    if (firstScene == game::sceneName::splash) {
        addPersistentManagers();
    } else {
        prepareGame();
    }
}

}  // namespace content
