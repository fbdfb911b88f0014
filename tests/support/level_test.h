#pragma once

#include <algorithm>

#include "content/catalogue.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/physics/collider.h"
#include "engine/platform/error.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/inspection.h"
#include "game/core/constants.h"
#include "game/core/scene_names.h"
#include "game/core/tags.h"
#include "game/enemies/soldiers/enemy_soldier.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_scene_controller.h"
#include "support/game_test.h"

/// The real gameplay scene, for a level that the test writes, on bare ground at y = 0.
class LevelTest : public GameTest {
protected:
    /// The player at the origin, looking north at a rifleman who outlasts most tests.
    static constexpr char quietLevel[] = R"({"rig": 0, "locations": [{
        "name": "Range", "start": {"at": [0, 0]}, "soldiers": [{"spawns": [
            {"unit": "rifleman", "does": "idle", "at": [60, 90], "damage": 0, "health": 99999}]}]}]})";

    LevelTest() {
        content::defineResources();
        game::Constants::setTutorialComplete();
        engine::scenes().define(game::sceneName::mainMenuNew, [](engine::Scene&) {});
        engine::scenes().define(game::sceneName::desertEnv, [](engine::Scene& scene) {
            engine::Object& ground = scene.create("Ground", {0, -1, 0});
            ground.tag = game::tag::ground;
            ground.add<engine::BoxCollider>(engine::Vec3{400, 2, 400});
        });
        engine::scenes().define(game::sceneName::gamePlayFPSMain, [this](engine::Scene& scene) {
            content::buildGameplayScene(scene, engine::DataNode::parse(file_, "test.json"));
        });
    }

    /// Loads a level file's text; its first frame has not run yet.
    void loadLevel(std::string file = quietLevel) {
        file_ = std::move(file);
        engine::scenes().load(game::sceneName::gamePlayFPSMain);
        engine_.finishLoads();
    }

    /// Loads a level, closes its briefing and runs until it is being played.
    void playLevel(std::string file = quietLevel) {
        loadLevel(std::move(file));
        runSeconds(3);
        hud().hideDescriptionpanel();
        runSeconds(0.4f);
        // An exception, unlike a failed assertion in a helper, also ends the test that called it.
        if (!level().isPlaying()) throw engine::Error("the level is not being played");
    }

    static game::GameSceneController& level() { return *game::hub().gameSceneController; }
    static game::UIController& hud() { return *engine::scene().find<game::UIController>(); }
    /// Whether an active object has that name: a screen, say.
    static bool isShown(std::string_view name) { return engine::scene().findByName(name); }
    /// Whether a label in view shows exactly that.
    static bool reads(std::string_view text) {
        return std::ranges::count(engine::visibleLabels(), text, &engine::VisibleLabel::text) > 0;
    }

    static std::vector<game::EnemySoldier*> livingSoldiers() {
        auto soldiers = engine::scene().findAll<game::EnemySoldier>();
        std::erase_if(soldiers, [](const game::EnemySoldier* soldier) { return soldier->isDead; });
        return soldiers;
    }

private:
    std::string file_;
};
