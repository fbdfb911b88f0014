#pragma once

#include <string>
#include <vector>

#include "game/core/singleton.h"

namespace game {

class AchievementsManager;
class AirStrikeController;
class AllGameControllers;
class CustomNotificationManager;
class DailyBonusManager;
class DailyLoginManager;
class DailyTaskManager;
class EventManager;
class GameSceneController;
class PromotionalSplashScreenController;
class RateUsController;
class ScoreManager;
class SoundController;
class StoreManager;
class UIPopUpManager;
class UserLevelStatusManager;
class VxAdsManager;
class VxGameDataLoaderInspector;
class WeaponManagerStore;

/// What winning a level opened.
enum class Unlocked { nothing = 0, nextLevel = 1, nextMission = 2 };

/// The hub: the chosen level, the progress, and the way to every manager. Each manager and scene
/// controller writes its own field, which is null while its owner does not exist.
class GameController : public Singleton<GameController> {
public:
    static constexpr int totalMissions = 3;

    int SelectedMission = 1;    ///< From 1.
    int SelectedLevel = 1;      ///< From 1, within the mission.
    int unlockedMissions = 0;   ///< The highest open mission, as last read or written.
    int unlockedLevels = 0;     ///< The highest open level of that mission.
    int totalLevels = 10;       ///< In each mission.
    bool fromGameplay = false;  ///< The menu was reached by a result screen's "Next".
    bool shopOpened = false;    ///< The item store was opened to browse, not on the way to a level.
    bool canTouch = false;      ///< A finger is down on a look area.
    int touchIndex = -1;        ///< The touch that the look follows, from 1.

    engine::Ref<SoundController> soundController;
    engine::Ref<ScoreManager> scoreManager;
    engine::Ref<StoreManager> storeManager;
    engine::Ref<WeaponManagerStore> weaponManager;
    engine::Ref<AchievementsManager> achievementManager;
    engine::Ref<DailyLoginManager> dailyLoginManager;
    engine::Ref<DailyBonusManager> dailyBonusManager;
    engine::Ref<CustomNotificationManager> customNotificationManager;
    engine::Ref<DailyTaskManager> taskManager;
    engine::Ref<EventManager> eventManager;
    engine::Ref<VxAdsManager> adsManager;
    engine::Ref<UserLevelStatusManager> userLevelStatusManager;
    engine::Ref<RateUsController> rateUsController;
    engine::Ref<VxGameDataLoaderInspector> vxGameDataLoader;
    engine::Ref<PromotionalSplashScreenController> promotionalSplashes;

    /// These four belong to the open scene, and end with it.
    engine::Ref<GameSceneController> gameSceneController;
    engine::Ref<AllGameControllers> refAllController;
    engine::Ref<AirStrikeController> airStrikeController;
    engine::Ref<UIPopUpManager> uiPopUpManager;

    /// Both read the stored progress afresh.
    int getUnlockedMissions();
    int getUnlockedLevels();

    /// Opens the level after the selected one, if that is the last one open. The completion texts
    /// are accepted and not read.
    Unlocked UnlockNextStage(const std::vector<std::string>& completionTexts = {});

    void onStart() override;

private:
    Unlocked advanceProgress();
};

inline GameController& hub() {
    return GameController::Instance();
}

}  // namespace game
