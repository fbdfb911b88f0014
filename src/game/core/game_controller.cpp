/*
 * Keeps the player's progress as one stored text, with a working copy in unlockedMissions and
 * unlockedLevels. onStart writes the first level if nothing is stored, then loads both fields.
 * UnlockNextStage compares them with the selected stage, so they must have been loaded before a
 * win is reported; until then they are 0 and match no real stage.
 */
#include "game/core/game_controller.h"

#include <cstdint>

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/core/parse_number.h"

namespace game {

using namespace engine;

namespace {

constexpr char progressKey[] = "unlockedMissions";

/// The highest open level. It is stored as "2_7".
struct Progress {
    int mission = 1;
    int level = 1;
};

/// Anything but two numbers from 1 up reads as the first level.
Progress storedProgress() {
    const std::string text = preferences().getString(progressKey);
    const std::size_t joint = text.find('_');
    if (joint == std::string::npos) return {};
    // A part that is not a number, or does not fit 16 bits, becomes 0 and fails the check below.
    // One bad part resets both: "2_x" reads as mission 1, level 1.
    const int mission = parseNumber<std::int16_t>(text.substr(0, joint)).value_or(0);
    const int level = parseNumber<std::int16_t>(text.substr(joint + 1)).value_or(0);
    return mission >= 1 && level >= 1 ? Progress{mission, level} : Progress{};
}

void store(Progress progress) {
    preferences().setString(progressKey, fmt::format("{}_{}", progress.mission, progress.level));
}

void logStoredProgress() {
    logInfo("stored {}", preferences().getString(progressKey, "null"));
}

}  // namespace

void GameController::onStart() {
    if (!preferences().has(progressKey)) store({});
    getUnlockedMissions();
    getUnlockedLevels();
    application().targetFrameRate = 30;
    application().screenMaySleep = false;
}

int GameController::getUnlockedMissions() {
    return unlockedMissions = storedProgress().mission;
}

int GameController::getUnlockedLevels() {
    return unlockedLevels = storedProgress().level;
}

Unlocked GameController::UnlockNextStage(const std::vector<std::string>&) {
    logInfo("unlocked {}_{}, selected {}_{}", unlockedMissions, unlockedLevels, SelectedMission,
            SelectedLevel);
    logStoredProgress();
    const Unlocked unlocked = advanceProgress();
    logStoredProgress();
    return unlocked;
}

Unlocked GameController::advanceProgress() {
    // Only a win on the last open level moves progress on. With 2_7 open and ten levels to a
    // mission, winning 2_3 changes nothing and winning 2_7 stores 2_8; later, winning 2_10 stores
    // 3_1.
    const bool replayed = SelectedMission != unlockedMissions || SelectedLevel != unlockedLevels;
    if (replayed || SelectedLevel > totalLevels) return Unlocked::nothing;
    if (SelectedLevel < totalLevels) {
        store({unlockedMissions, ++unlockedLevels});
        return Unlocked::nextLevel;
    }
    ++unlockedMissions;
    unlockedLevels = 1;
    // Past the last mission only the fields move on, to mission 4, level 1. The stored text keeps
    // the last real stage, and the getters bring the fields back to it when next called.
    if (unlockedMissions <= totalMissions) store({unlockedMissions, unlockedLevels});
    return Unlocked::nextMission;
}

}  // namespace game
