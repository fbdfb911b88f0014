#pragma once

#include <functional>

#include "game/core/persistent_manager.h"

namespace game {

/// Stored counters of how the selected level has gone. Each `Set...` adds one.
class UserLevelStatusManager : public PersistentManager<UserLevelStatusManager> {
public:
    std::function<void(int)> rewardedVideoCB;  ///< May be empty.

    UserLevelStatusManager() : PersistentManager(&GameController::userLevelStatusManager) {}

    int GetCurrentLevelPlayedStatus() const;
    void SetCurrentLevelPlayedStatus();
    int GetCurrentLevelWinStatus() const;
    void SetCurrentLevelWinStatus();
    int GetCurrentLevelLoseStatus() const;
    void SetCurrentLoseStatus();
    /// Losses after a continue.
    int GetContinueLoseStatus() const;
    void IncrementContinueLoseStatus();
    void ResetContinueLoseStatus();

    void ShowVideoWithType(int type) const;

private:
    void onFirstCreate() override;
    void InitializePrefs();
};

}  // namespace game
