/*
 * Times a frame of a whole battle with 200 soldiers against one with 10. The level is JSON text
 * written by firingSquad, from which timeBattle defines the gameplay scene, with one flat box for
 * its surroundings. The scene is loaded and played for six seconds before the timed frames, to
 * give the soldiers time to come.
 */
#include <fmt/format.h>

#include "comparison.h"
#include "content/catalogue.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/persistent_managers.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "game/core/constants.h"
#include "game/core/scene_names.h"
#include "game/enemies/soldiers/enemy_soldier.h"
#include "game/hud/ui_controller.h"

namespace {

using namespace engine;

/// Ranks of riflemen who keep firing at the player, harmlessly.
DataNode firingSquad(int soldiers) {
    constexpr int abreast = 20;
    std::vector<std::string> spawns;
    spawns.reserve(soldiers);
    for (int i = 0; i < soldiers; ++i) {
        // Doubled braces come out single. Soldier 45 stands at [13, 26], the sixth place in the
        // third rank.
        spawns.push_back(fmt::format(
            R"({{"unit": "rifleman", "does": "idleAndContinuousFire", "damage": 0, "at": [{}, {}]}})",
            3 + i % abreast * 2, 20 + i / abreast * 3));
    }
    const std::string text =
        fmt::format(R"({{"rig": 0, "time": 3600, "locations": [{{"name": "Range",
        "start": {{"at": [0, 0]}}, "soldiers": [{{"spawns": [{}]}}]}}]}})",
                    fmt::join(spawns, ","));
    return DataNode::parse(text, "firing squad");
}

void timeBattle(benchmark::State& state, int soldiers) {
    Engine engine;
    const auto runFrames = [&](int count) {
        while (count-- > 0) engine.runFrame(1.0f / 30);
    };
    content::prepareGame();
    content::defineResources();
    game::Constants::setTutorialComplete();
    scenes().define(game::sceneName::desertEnv, [](Scene& scene) {
        scene.create("Ground", {0, -1, 0}).add<BoxCollider>(Vec3{400, 2, 400});
    });
    scenes().define(game::sceneName::gamePlayFPSMain, [&](Scene& scene) {
        content::buildGameplayScene(scene, firingSquad(soldiers));
    });
    scenes().load(game::sceneName::gamePlayFPSMain);
    engine.finishLoads();
    runFrames(90);
    scene().find<game::UIController>()->hideDescriptionpanel();
    runFrames(90);

    // With soldiers missing, the row would time a smaller battle and look better than it is.
    if (std::ssize(scene().findAll<game::EnemySoldier>()) != soldiers) {
        return state.SkipWithError("not all the soldiers came");
    }
    for ([[maybe_unused]] auto _ : state) runFrames(1);
}

// Twenty times the soldiers may take at most twenty times as long, which is growth in step with
// their number.
const bool added = compare({"simulating 200 soldiers", [](auto& state) { timeBattle(state, 200); },
                            "10 soldiers", [](auto& state) { timeBattle(state, 10); }, 20});

}  // namespace
