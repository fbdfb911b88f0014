/*
 * Keeps four stored numbers for each level: times played, won, lost, and lost after a continue.
 * The public methods pass straight on to a `Counter`, which builds its preference key from the
 * mission and level selected in the hub at that moment. The calls therefore count for the right
 * level only while the hub still holds it.
 */
#include "game/level/user_level_status_manager.h"

#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "game/core/one_more.h"

namespace game {

using namespace engine;

namespace {

/// A stored number that each level has its own of.
struct Counter {
    const char* prefix;

    // Mission 2, level 5 gives "LevelPlayedStatus_2_5". The numbers are found again by this text
    // alone, so a change to a prefix or to the format loses touch with those already stored.
    std::string key() const {
        return fmt::format("{}{}_{}", prefix, hub().SelectedMission, hub().SelectedLevel);
    }
    int read() const { return preferences().getInt(key()); }
    void raise() const { preferences().setInt(key(), oneMore(read())); }
    void reset() const { preferences().setInt(key(), 0); }
};

constexpr Counter played{"LevelPlayedStatus_"};
constexpr Counter won{"LevelWinStatus_"};
constexpr Counter lost{"LevelLoseStatus_"};
constexpr Counter lostAfterContinue{"LevelContinueLoseStatus_"};

}  // namespace

int UserLevelStatusManager::GetCurrentLevelPlayedStatus() const {
    return played.read();
}

void UserLevelStatusManager::SetCurrentLevelPlayedStatus() {
    played.raise();
}

int UserLevelStatusManager::GetCurrentLevelWinStatus() const {
    return won.read();
}

void UserLevelStatusManager::SetCurrentLevelWinStatus() {
    won.raise();
}

int UserLevelStatusManager::GetCurrentLevelLoseStatus() const {
    return lost.read();
}

void UserLevelStatusManager::SetCurrentLoseStatus() {
    lost.raise();
}

int UserLevelStatusManager::GetContinueLoseStatus() const {
    return lostAfterContinue.read();
}

void UserLevelStatusManager::IncrementContinueLoseStatus() {
    lostAfterContinue.raise();
}

void UserLevelStatusManager::ResetContinueLoseStatus() {
    lostAfterContinue.reset();
}

// With no callback set, the request is dropped and the caller is not told.
void UserLevelStatusManager::ShowVideoWithType(int type) const {
    if (rewardedVideoCB) rewardedVideoCB(type);
}

void UserLevelStatusManager::onFirstCreate() {
    callAfter("InitializePrefs", 5, &UserLevelStatusManager::InitializePrefs);
}

void UserLevelStatusManager::InitializePrefs() {
    logInfo("aaho");
}

}  // namespace game
