/*
 * Defines the scenes that hold a place: the level environment, which builds whichever place was
 * chosen last, and one overview scene for each known place. The choice travels through the shared
 * ChosenPlace, which is read when the environment loads and not when it is defined.
 */
#include "content/scenes/place_scenes.h"

#include "content/places/place.h"
#include "content/templates/cameras.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/shared.h"
#include "game/core/scene_names.h"

namespace content {

using namespace engine;

namespace {

struct ChosenPlace {
    std::string name = "market_town";
};

void buildOverview(Scene& scene, const std::string& place) {
    buildPlace(place);
    // The camera's distance grows with the terrain. With max.x at 50 it stands at (15, 15, -40)
    // and looks at the origin.
    const float reach = terrainOf(place).area().max.x;
    Object& camera = scene.create("Camera", Vec3{0.3f, 0.3f, -0.8f} * reach);
    camera.lookAt({});
    addMainCamera(camera);
}

}  // namespace

void choosePlace(std::string place) {
    shared<ChosenPlace>().name = std::move(place);
}

void definePlaceScenes() {
    scenes().define(game::sceneName::desertEnv, [](Scene&) {
        // No level can be fought without its place, whose fault is named as it is logged.
        if (!logFailures([] { buildPlace(shared<ChosenPlace>().name); })) {
            // A place that failed to build sends the player back to the menu instead of leaving
            // him in an empty level.
            scenes().load(game::sceneName::mainMenuNew);
        }
    });
    for (const std::string& place : placeNames()) {
        // The name is captured by value, because the builder runs long after this loop has ended.
        scenes().define("place/" + place, [place](Scene& scene) { buildOverview(scene, place); });
    }
}

}  // namespace content
