/*
 * Script commands that choose and open a level, play it to its end, or fight for a set time.
 * Playing runs an autoplayer inside the driver's frame loop and turns a loss or a timeout into an
 * error that lists the surviving enemies.
 */
#include "autoplay/level_commands.h"

#include "autoplay/autoplayer.h"
#include "driver.h"
#include "engine/platform/error.h"
#include "game/core/game_controller.h"
#include "game/core/scene_names.h"
#include "game/level/game_scene_controller.h"
#include "script.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float usualPatience = 600;  // Seconds.

/// What is left to shoot, for the message of a level that was not won.
std::string survivors() {
    std::string list;
    for (const Target& target : livingTargets()) {
        const Vec3 at = target.root->position();
        list +=
            fmt::format("; {} at ({:.1f}, {:.1f}, {:.1f})", target.root->name, at.x, at.y, at.z);
    }
    return list.empty() ? "; no enemy is left" : list;
}

}  // namespace

void loadLevel(Driver& driver, const Arguments& arguments) {
    // The choice is stored before the scene is opened, so that it is in place when the level
    // loads.
    hub().SelectedMission = arguments.integer(0);
    hub().SelectedLevel = arguments.integer(1);
    driver.openScene(sceneName::gamePlayFPSMain);
}

void autoplay(Driver& driver, const Arguments& arguments) {
    const float patience = arguments.seconds(0, usualPatience);
    Autoplayer player;
    const auto& level = hub().gameSceneController;
    const bool ended = driver.runUntil(
        [&] {
            // The end is checked before thinking, so no input is decided for a level that is
            // already over.
            if (level && (level->isGameCompleted || level->isGameOver)) return true;
            player.think();
            return false;
        },
        patience);
    if (!level) throw Error("no level is open");

    // Printed before the errors below, so a failed run reports its time and health too.
    fmt::print("{} in {:.1f} s with {:.0f} health\n", level->isGameCompleted ? "won" : "lost",
               level->elapsedTime, std::max(level->playerHealth, 0.0f));
    if (!ended) throw Error("the level was not won within {} s{}", patience, survivors());
    if (!level->isGameCompleted) throw Error("the level was lost{}", survivors());
}

void fight(Driver& driver, const Arguments& arguments) {
    Autoplayer player;
    // The condition is always false, so this runs for the whole time given and does not judge the
    // result.
    driver.runUntil([&] { return player.think(), false; }, arguments.seconds(0));
}

}  // namespace drive
