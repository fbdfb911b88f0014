#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "engine/nav/path_follower.h"
#include "engine/scene/resources.h"
#include "game/level/enemy_meta.h"
#include "game/player/current_rig.h"
#include "support/level_test.h"

/// A level in play, with the player at the origin, into which a test sends enemies of its own.
class BattleTest : public LevelTest {
protected:
    /// Its own soldiers stand idle far away, so that a test's kills do not win it.
    void SetUp() override {
        const std::string bystander =
            R"({"unit": "rifleman", "does": "idle", "at": [60, 190], "damage": 0, "delayTime": 99})";
        std::vector<std::string> spawns(8, bystander);
        playLevel(fmt::format(R"({{"rig": 0, "locations": [{{"name": "Range",
            "start": {{"at": [0, 0]}}, "soldiers": [{{"spawns": [{}]}}]}}]}})",
                              fmt::join(spawns, ",")));
    }

    /// Type 1 with behaviour id 1, unless `meta` names another.
    static game::EnemySoldier& soldierAt(engine::Vec3 place, game::EnemyMeta meta = {}) {
        if (meta.modelId.empty()) meta.modelId = "1_1_1";
        if (meta.health == 0) meta.health = 100;
        const std::string path = fmt::format("EnemyModels/1/{}", meta.modelId[2]);
        engine::Object& made =
            engine::spawn(engine::resources().load<engine::Template>(path), place);
        made.require<engine::PathFollower>().path = meta.path;
        auto& soldier = made.require<game::EnemySoldier>();
        soldier.setInitials(meta, 0);
        return soldier;
    }

    static engine::Path& pathThrough(std::vector<engine::Vec3> points) {
        return engine::scene().create("Path").add<engine::Path>(std::move(points));
    }

    static engine::Object& wallAt(engine::Vec3 centre, std::string tag = game::tag::concrete) {
        engine::Object& wall = engine::scene().create("Wall", centre);
        wall.tag = std::move(tag);
        wall.add<engine::BoxCollider>(engine::Vec3{4, 4, 0.2f});
        return wall;
    }

    static int countNamed(std::string_view name) {
        return static_cast<int>(
            std::ranges::count_if(engine::scene().roots(),
                                  [&](const engine::Object* root) { return root->name == name; }));
    }

    static int kills() { return level().missionLocationProgress.getCurrentLocation().enemyCount(); }
};
