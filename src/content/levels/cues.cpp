/*
 * Ties an action to a location of the level, either through the organiser's signal as the location
 * is entered, or through a component that checks each frame until play has reached it.
 */
#include "content/levels/cues.h"

#include "game/core/game_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

class PlayCue final : public Component {
public:
    int location = 0;
    std::function<void()> action;

    void onFrame() override {
        const GameSceneController& level = *hub().gameSceneController;
        if (!level.isPlaying() || level.missionLocationProgress.currentLocation != location) return;
        // Switched off before the action runs, so that the cue fires once even though the location
        // stays current.
        setEnabled(false);
        action();
    }
};

}  // namespace

void whenEntered(LevelOrganiser& level, int location, std::function<void()> action) {
    level.locationEntered.connect([location, action = std::move(action)](int entered) {
        if (entered == location) action();
    });
}

void whenPlayed(LevelOrganiser& level, int location, std::function<void()> action) {
    PlayCue& cue = level.object().add<PlayCue>();
    cue.location = location;
    cue.action = std::move(action);
}

}  // namespace content
