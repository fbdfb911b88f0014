#pragma once

#include "game/core/game_event.h"
#include "game/core/persistent_manager.h"

namespace game {

/// The moments that many unrelated objects react to. Raise them through `hub().eventManager`;
/// listen on the class, from `onEnable` to `onDisable`:
///
///     EventManager::gameOver().add(*this, &AnimalController::onGameOver);
class EventManager : public PersistentManager<EventManager> {
public:
    EventManager() : PersistentManager(&GameController::eventManager) {}

    /// The wallet or the owned goods changed.
    static GameEvent& UIUpdate() { return events().UIUpdate; }
    static GameEvent& achievementUIUpdate() { return events().achievementUIUpdate; }
    static GameEvent& achievementRewardClaimed() { return events().achievementRewardClaimed; }
    /// A shot alerted the enemies.
    static GameEvent& bulletFiredAlert() { return events().bulletFiredAlert; }
    /// The level was lost.
    static GameEvent& gameOver() { return events().gameOver; }
    /// The briefing closed, and play began.
    static GameEvent& gameStarted() { return events().gameStarted; }
    /// The player continued after a defeat.
    static GameEvent& gameRetried() { return events().gameRetried; }

    void UpdateStoreUI() { UIUpdate().raise(); }
    void UpdateAchievementUI() { achievementUIUpdate().raise(); }
    void rewardClaimed() { achievementRewardClaimed().raise(); }
    void BulletFired() { bulletFiredAlert().raise(); }
    void GameOver() { gameOver().raise(); }
    void GameStarted() { gameStarted().raise(); }
    void GameRetried() { gameRetried().raise(); }

private:
    struct Events {
        GameEvent UIUpdate;
        GameEvent achievementUIUpdate;
        GameEvent achievementRewardClaimed;
        GameEvent bulletFiredAlert;
        GameEvent gameOver;
        GameEvent gameStarted;
        GameEvent gameRetried;
    };
    static Events& events() { return engine::shared<Events>(); }
};

}  // namespace game
