/*
 * Copies the stored mute choice into one shared setting on creation; a value other than "yes", or
 * none stored, leaves it unmuted.
 */
#include "game/weapons/game_manager1.h"

#include "engine/platform/preferences.h"
#include "engine/scene/shared.h"

namespace game {

using namespace engine;

namespace {

struct AudioSetting {
    bool isSoundMute = false;
};

}  // namespace

bool GameManager1::isSoundMute() {
    return shared<AudioSetting>().isSoundMute;
}

void GameManager1::onCreate() {
    shared<AudioSetting>().isSoundMute = preferences().getString("Audio", "no") == "yes";
}

}  // namespace game
