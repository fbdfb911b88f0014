#pragma once

#include <limits>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/phrase.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class AllGameControllers;
class GiftUIController;
class NewFPSWeaponsUIController;
class PlayerAnimationHandler;
class PlayerBloodEffect;
class PlayerDamageEffect;
class RunTimePopHandler;
enum class Gift;

/// The heads-up display of a level. The level controller drives it, and its buttons act on the
/// wallet and the live rig. Its screens, its readouts and its actions each have a source file.
class UIController : public engine::Component {
public:
    static constexpr int paidRounds = 20;
    static constexpr int paidRoundsPrice = 100;  ///< Cash.

    using ObjectRef = engine::Ref<engine::Object>;
    using LabelRef = engine::Ref<engine::Label>;

    std::vector<ObjectRef> allControllersUI;  ///< The control layouts, by rig id.
    ObjectRef introPanel;
    ObjectRef withoutIntro;  ///< Holds the readouts and the consumables.
    ObjectRef descriptionPanel;
    ObjectRef loading;
    ObjectRef fader;
    ObjectRef pauseUI;
    ObjectRef retryUI;
    ObjectRef levelCompleteUI;
    ObjectRef levelFailedUI;
    ObjectRef storeUI;
    ObjectRef storePopUpUI;
    engine::Ref<RunTimePopHandler> runtimePopUp;
    engine::Ref<GiftUIController> GiftUI;

    engine::Ref<engine::Picture> playerHealthSlider;
    engine::Ref<engine::Picture> playerArmourSlider;  ///< Shown and hidden through its parent.
    engine::Ref<engine::Picture> missionStats;
    ObjectRef playerArmourButton;
    LabelRef airStrikeCountText;
    LabelRef mediPackCount;
    LabelRef levelProgressCount;
    LabelRef LevelProgressTotalCount;
    LabelRef lvlNumb;
    LabelRef gameTime;
    LabelRef shotTextBadge;  ///< Shown and hidden through its parent.
    ObjectRef dangerAlert;
    engine::Ref<PlayerDamageEffect> playerDamageEffect;
    engine::Ref<PlayerBloodEffect> playerBloodEffect;

    /// The layouts bring these, and any of them may be missing.
    std::vector<LabelRef> limitedMissilesCountText;
    std::vector<LabelRef> gernadesCount;
    ObjectRef enemyBadge;
    ObjectRef AddBulletsBtn;
    ObjectRef reloadingBtn;
    ObjectRef reloadingFiller;
    std::vector<ObjectRef> guns;  ///< The pair that "GunChange" swaps.
    engine::Ref<PlayerAnimationHandler> playerAnimator;
    engine::Ref<NewFPSWeaponsUIController> refNewWeapon;

    bool isFire = false;    ///< The fire button is held.
    int gernadesVal = 5;    ///< Left in this level; not the wallet's.
    float armourVal = 100;  ///< The armour health that fills its bar.
    int gunId = 0;
    bool healthDown = false;  ///< Health is low, and its bar pulses.

    /// Takes "FireDown", "FireUp", "Pause", "Menu", "SkipIntro", "RocketFired",
    /// "RocketFiredMachine", "GernadeFired", "ArmourPressed", "AirStrike", "MediPackTapped" and
    /// "GunChange", and ignores anything else.
    void ButtonClicks(std::string_view method);
    /// Spends the rig's own missiles, then the wallet's, then the legacy count.
    void RocketFiredFormLimited();
    void AirstrikeCalled();
    void MediPackTapped();
    /// Buys `paidRounds` for the current weapon, with a balance above their price.
    void AddAmmos();
    void ChangeGun();
    /// A finger came down on a look area, or left it.
    void DragDown();
    void DragUp();
    /// These move the cover-to-cover rig, if it is live. `direction` is "Left" or "Right".
    void MovementTapped(std::string_view direction);
    void crouchTapped();

    void EnableCurrentControllerUI() { currentLayout().setActive(true); }
    void DisableCurrentControllerUI() { currentLayout().setActive(false); }
    void ShowCurrentControllerJoystick(bool show);
    void DisabLeAllControls();
    void DisabLeAllButtonClick() { isFire = false; }
    /// Makes that rig live, or rig 0 if it already is.
    void WeaponSwitcher(int idToSwitch);
    void changeController();

    void showLoading() { loading->setActive(true); }
    void HideLoading() { loading->setActive(false); }
    void ShowIntroPanel() { introPanel->setActive(true); }
    void ShowWithOutIntroPanel();
    void ShowDescriptionPanel(engine::Phrase text);
    /// Closes the briefing, which starts the level.
    void hideDescriptionpanel();
    void ShowPauseUI();

    void showStore();
    void hideStore();
    /// Opens the store on its offer of more cash.
    void OpenInApp();
    void ShowStorePopUp();
    void storePopUpCancel();
    /// Both pause the level and open the gift popup.
    void GiveGift(Gift id);
    void GiveGiftVideo(Gift id);
    /// The gift popup has closed.
    void GiftCB();
    void updateUIAfterGift() { UpdateAllLabels(); }

    void showRetryPopUp() { retryUI->setActive(true); }
    void showCompletePopUp();
    void showFailedPopUp() { fader->setActive(true); }
    void ShowLevelCompleteUI();
    void ShowLevelFailedUI();

    /// The three forms of `RunTimePopHandler::showPopUp`.
    void ShowRunTimePopup(int id);
    void ShowRunTimePopup(engine::Phrase msg);
    void ShowRunTimePopup(engine::Phrase msg, engine::Object& g);

    void setTime(std::string t, bool alert = false);
    void setHealth(float h);
    void setArmourHealth(float h);
    /// Also marks the level's armour as worn.
    void showArmourBar();
    void hideArmourBar();
    /// `h` is the share that is done, 0..1.
    void setMissionStats(float h);
    void setMissionStatsCount(int current, int tot);
    void setInitialMissionStats();
    /// The consumables' counters and the armour button.
    void UpdateAllLabels();
    void updateAirStrikeCount();
    void updateMediPackCount();
    void updateGernadeCount();
    void updateLimitedMissileCount();

    /// Shows the shot badge until a second after the latest call.
    void showShotTypeText(engine::Phrase t);
    void disableShotText();
    void disableBadge() { showIfThere(enemyBadge, false); }
    void ShowDangerAlert();
    void HideDangerAlert();
    void showDamageEffect();
    void showBloodEffect();
    void showReloadingBtn() { showIfThere(reloadingBtn, true); }
    void hideReloadingBtn() { showIfThere(reloadingBtn, false); }
    void showReloadingGunFiller() { showIfThere(reloadingFiller, true); }
    void AlertBullets(bool alert);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    static void showIfThere(ObjectRef part, bool show) {
        if (part) part->setActive(show);
    }

    engine::Object& currentLayout() const;
    void enableMainControls();
    void resumeUnlessPaused();
    void showEndScreen(engine::Object& screen);
    void setUpArmour();
    void alarmHealth();
    void playAlertSound();

    void holdFire() { isFire = true; }
    void pause();
    void leaveForMenu();
    void skipIntro();
    void fireRocket();
    void fireLegacyRocket();
    void throwGrenade();
    void GernadeFired();
    void wearArmour();

    engine::Ref<AllGameControllers> refAllGameControllers;
    float gernadePressTime = 0;  ///< Game time of the last throw.
    int count = 0;               ///< Fingers on the look area.
    float mediPackTime_ = -std::numeric_limits<float>::infinity();  ///< Of the last one used.
};

}  // namespace game
