#include "content/levels/cues.h"

#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

Routine oncePlaying(std::function<void()> action) {
    while (!hub().gameSceneController->isPlaying()) co_await nextFrame();
    action();
}

}  // namespace

void whenEntered(LevelOrganiser& level, int location, std::function<void()> action) {
    level.locationEntered.connect([location, action = std::move(action)](int entered) {
        if (entered == location) action();
    });
}

void whenPlayed(LevelOrganiser& level, int location, std::function<void()> action) {
    whenEntered(level, location,
                [&level, action = std::move(action)] { level.start(oncePlaying(action)); });
}

}  // namespace content
