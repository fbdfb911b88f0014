#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/level/enemy_kill_type.h"
#include "game/level/location_task.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelOrganiser;
class UIController;

/// Why a level was lost. Only the first two get the continue offer.
enum class GameOverMode {
    health = 1,
    time = 2,
    killedProtectedAnimal = 3,
    animalsLost = 4,
    objectivesMissed = 5,
};

/// Runs one level, from the loading overlay through briefing and play to victory or defeat.
/// Its start and clock, its kill accounting and its endings each have a source file.
class GameSceneController : public engine::Component {
public:
    static constexpr float fullHealth = 100;

    engine::Ref<engine::Object> camSwitcher;   ///< Is sent "DoFade" when the intro ends.
    engine::Ref<engine::Object> DummyManager;  ///< Takes the managers that a bare scene lacks.
    engine::AudioClip CompleteSound;
    engine::AudioClip playerHitSound;
    engine::Ref<engine::AudioSource> playerCopterSource;  ///< May be null.

    bool introInProgress = false;
    bool isIntroNeeded = false;
    bool isGameStarted = false;    ///< From 0.3 s after the briefing closes; never cleared.
    bool isGameOver = false;       ///< Cleared by a continue.
    bool isGameCompleted = false;  ///< From the moment the last location is cleared.
    bool canAlert = false;         ///< The enemies have been alerted.
    GameOverMode gameOverMode = GameOverMode::health;

    float startTime = 0;  ///< Game time from which the clock counts.
    float elapsedTime = 0;
    float remainingTime = 0;
    float totalTime = 300;

    float playerHealth = fullHealth;
    bool isArmourSelected = false;  ///< Armour is worn, and takes every hit.
    float armourHealth = 100;

    engine::Ref<LevelOrganiser> currentLevelMeta;
    engine::Ref<engine::Object> introSceneObject;
    engine::Ref<engine::AudioSource> sceneControllerSource;
    std::string sceneval;                         ///< The scenery's scene.
    MissionLocationTask missionLocationProgress;  ///< Kills so far.
    MissionLocationTask missionLocationTasks;     ///< Targets.
    int totalHeadShots = 0;
    int animalInDangerCount = 0;
    int collectedPts = 0;

    /// Started, and neither lost nor won.
    bool isPlaying() const { return isGameStarted && !isGameOver && !isGameCompleted; }
    /// Played, and the enemies know that the player is there: they may fire.
    bool isFighting() const { return canAlert && isPlaying(); }

    /// Ends the intro, if there is one, and opens the briefing.
    void skipIntro();
    /// The player has closed the briefing.
    void startGame();
    /// Raises the alarm, and starts the enemies' calls. `alertEnemies()` does so only once.
    void AlertEnemies();
    /// A scripted walk is over, and the player gets the controls.
    void PlayerMoveEnd();
    /// Sends a rig that can walk by itself along the current location's first player path.
    void MovePlayerAtStarting();
    /// The cut scene of a cleared location is over.
    void endSpecificAnimationOperation();
    /// Installs lightmap set `index` half a second later.
    static engine::Routine LoadLightMap(int index);
    /// The clock's text for `t` seconds.
    static std::string getTimeString(float t);

    /// The kill report.
    void IncrementEnemiesCountWithTypeNew(EnemyKillType type, KillShot shot);
    void ShowShotBadge(std::string_view part);
    /// Shows the progress, and hands a cleared location over or wins the level.
    void CheckGameProgressNew();
    void LocationCleared();
    /// A hunter has picked its prey, or has let it go.
    void AnimalPointed();
    void AnimalInSafe();
    void addCoins(int coinsToAdd) { collectedPts += coinsToAdd; }

    /// Deals `h` points of damage to the player.
    void SetPlayersHealth(float h);
    /// Gives the armour the whole strength of that set. An unknown id changes nothing.
    void takeArmour(int id);
    void RefillHealth();
    void healthCollectedIncrement() { RefillHealth(); }
    /// Continues after a game over. `t` is the seconds for which the offer was open.
    void retryGame(float t);
    bool canShowRetryOption() const { return true; }
    /// The continue offer was declined.
    void FinalGameOver();
    /// Fails the level with no offer.
    void GameOver();
    void GameOver1() { GameOver(); }

    /// Shows a numbered test popup.
    void showPop();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    engine::Routine SetInitialParameters();
    void setPlayer();
    void setGunsParameters();
    void showIntro();
    void DestroyIntroScene();
    void startTouches() { isGameStarted = true; }
    engine::Routine checkTutorial();
    void startClock(float period);
    void stopClock();
    void showTime();
    void PlayVoices();
    static void showCrossHair(bool show);

    void countKill(EnemyKillType type);
    void showProgress();
    engine::Routine PerformLocationClearSpecificFunctionality();

    void damageArmour(float h);
    void damageHealth(float h);
    void showDamageEffect();
    void decideLoss(GameOverMode mode);
    void GameOverAccordingToMode();
    void initialGameOver();
    void showRetryScreenWithMode();
    engine::Routine waitToShowUI();
    void GameComplete();
    engine::Routine winingSequence();

    engine::Ref<UIController> uiController;
    int selectedMission = 1;
    int selectedlevel = 1;
    float lastShakeTime = 0;
    int ifv = 0;
    /// Set at the fatal hit, before `isGameOver` is: nothing can win or lose the level meanwhile.
    bool lossDecided_ = false;
    bool handingOver_ = false;
    bool killsUnchecked_ = false;  ///< One was reported since the last progress check.
};

}  // namespace game
