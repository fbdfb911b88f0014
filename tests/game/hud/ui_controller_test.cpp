/*
 * Plays a level through its screen controls, with keys, taps and direct calls, and checks pausing,
 * supplies, armour, missiles, grenades, messages and the tutorial. The scale of game time is a
 * shared sign: it is 0 while a dialog holds the game and must be 1 again when the last one closes.
 * loadLevel leaves the briefing to be dealt with, while playLevel goes on into the fight. Supplies
 * are brought to a known count by giving the wallet the difference.
 */
#include "content/templates/two_gun_soldier.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/economy/gift_ui_controller.h"
#include "game/hud/pop_up_points.h"
#include "game/hud/ui_pop_up_manager.h"
#include "game/player/all_game_controllers.h"
#include "game/weapons/weapon_controller.h"
#include "hud_test.h"

using namespace engine;
using namespace game;

namespace {

using Hud = HudTest;

TEST_F(Hud, EscapePausesOnlyARunningLevelAndEachPressIsOneStep) {
    loadLevel();
    runSeconds(3);
    // During the briefing Escape must not pause. Enter then closes the briefing, and an Escape
    // that follows at once is still ignored.
    press(Key::escape);
    press(Key::enter);
    press(Key::escape);
    EXPECT_FALSE(isShown("PauseScreen"));

    // After this short wait the level counts as running, and Escape may pause it.
    runSeconds(0.4f);
    press(Key::escape);
    EXPECT_TRUE(isShown("PauseScreen"));
    EXPECT_EQ(gameTime().scale(), 0);
    // The same key closes what it opened, and time must run again.
    press(Key::escape);
    EXPECT_FALSE(isShown("PauseScreen"));
    EXPECT_EQ(gameTime().scale(), 1);
}

TEST_F(Hud, TheGameStaysStoppedWhenTheStoreClosesOverThePauseScreen) {
    playLevel();
    tap("Pause");
    tap("Store");
    ASSERT_TRUE(hud().storeUI->active());
    runSeconds(0.5f);
    // Closes only the topmost screen. The pause screen lies beneath it and still holds the game,
    // so the scale must stay at 0.
    press(Key::escape);
    EXPECT_FALSE(hud().storeUI->active());
    EXPECT_TRUE(isShown("PauseScreen"));
    EXPECT_EQ(gameTime().scale(), 0);
}

TEST_F(Hud, ADoubleTapUsesOneMedipackAndNoneHealsNothing) {
    wallet().GiveMediPack(2 - wallet().GetMediPackCount());
    playLevel();
    // Takes 85 of 100 health, and 15 is low enough to raise the warning.
    level().SetPlayersHealth(85);
    EXPECT_TRUE(hud().healthDown);
    tap("MediPack");
    // The second tap finds full health and must not use up the other pack: 2 less 1 is the 1 shown
    // below.
    tap("MediPack");
    EXPECT_EQ(level().playerHealth, 100);
    EXPECT_FALSE(hud().healthDown);
    EXPECT_EQ(hud().mediPackCount->text(), "1");

    // A negative gift takes the last pack away.
    wallet().GiveMediPack(-1);
    level().SetPlayersHealth(30);
    runSeconds(1);
    tap("MediPack");
    // Health stays at 100 less 30, as the tap had no pack to use.
    EXPECT_EQ(level().playerHealth, 70);
    EXPECT_TRUE(reads("Not Enough Items !!!"));
}

TEST_F(Hud, ArmourKeepsItsBarWhileWornAndASetBoughtInTheLevelIsWhole) {
    const auto buy = [](int id) {
        wallet().setArmourPurchased(id);
        wallet().SetSelectedArmour(id);
    };
    buy(0);
    playLevel();
    tap("Armour");
    // Putting a set on uses it up, so the wallet no longer lists it as bought.
    EXPECT_FALSE(wallet().isArmourPurchased(0));

    // Buying another set must neither replace the worn one nor offer the button while that one
    // lasts.
    buy(3);
    hud().UpdateAllLabels();
    EXPECT_TRUE(isShown("ArmourBar"));
    EXPECT_FALSE(isShown("Armour"));

    // Enough to finish the first set, so the bar goes away and the new set can be put on.
    level().SetPlayersHealth(120);
    EXPECT_FALSE(isShown("ArmourBar"));
    tap("Armour");
    level().SetPlayersHealth(150);
    EXPECT_TRUE(level().isArmourSelected);
    // Neither the 120 nor the 150 has reached the player, as armour took both.
    EXPECT_EQ(level().playerHealth, 100);
    // The set has the strength that the store shows, which is also the length of its bar.
    EXPECT_EQ(level().armourHealth, wallet().armourPackItemCount[3] - 150);
    // With 150 gone and a quarter left, the set began with 200: 50 / 200 is 0.25.
    EXPECT_FLOAT_EQ(hud().playerArmourSlider->fill, 0.25f);
}

TEST_F(Hud, MissilesComeFromTheRigThenTheWalletThenTheLegacyCount) {
    playLevel();
    // A reference into the rig's controller, so fire reads the count as it stands after each shot.
    int& own = hub().refAllController->getCurrentController().initialMissileCount;
    own = 1;
    wallet().GiveMissile(1 - wallet().GetMissileCount());
    const auto fire = [&] {
        hud().RocketFiredFormLimited();
        // The third number is a stored setting that counts as 1 while nothing has been stored.
        return std::array{own, wallet().GetMissileCount(),
                          preferences().getInt("missilesCount", 1)};
    };
    // One missile lies in each of the three stocks, and a shot takes from the first that is not
    // empty.
    EXPECT_EQ(fire(), (std::array{0, 1, 1}));
    EXPECT_EQ(fire(), (std::array{0, 0, 1}));
    EXPECT_EQ(fire(), (std::array{0, 0, 0}));
    EXPECT_FALSE(isShown("StorePrompt"));

    // With all three empty the shot brings up the store prompt, which stops time until it is
    // cancelled.
    fire();
    EXPECT_EQ(gameTime().scale(), 0);
    tap("Cancel");
    EXPECT_EQ(gameTime().scale(), 1);
}

/// Counts the grenades that it is told to let go.
class ThrowingHand final : public Component {
public:
    int thrown = 0;

    // The name has to match the message that reaches the figure during its throw, or the count
    // would stay at 0.
    ThrowingHand() { handle("ThroughIt", &ThrowingHand::letGo); }
    void letGo() { ++thrown; }
};

TEST_F(Hud, AGrenadeLeavesHalfASecondIntoItsThrowAndThrowsAreTwoSecondsApart) {
    playLevel();
    Object& figure = scene().create("Figure");
    hud().playerAnimator = content::addTwoGunSoldier(figure);
    // A reference, so each later reading gives the current count.
    const int& thrown = figure.add<ThrowingHand>().thrown;
    hud().gernadesVal = 2;
    const auto pressAndWait = [&](float seconds) {
        hud().ButtonClicks("GernadeFired");
        runSeconds(seconds);
        return thrown;
    };
    EXPECT_EQ(pressAndWait(0.4f), 0);
    EXPECT_EQ(hud().playerAnimator->animator->stateName(), "Throw");
    // This press waits for the first grenade's cooldown too: the throws begin at 0 and 0.4
    // seconds.
    EXPECT_EQ(pressAndWait(1.7f), 1);
    EXPECT_EQ(pressAndWait(2.1f), 2);
    // The last press finds no grenade left, so the count stays at 2.
    EXPECT_EQ(pressAndWait(1), 2);
}

TEST_F(Hud, LosingTheFocusPausesAFightButNotItsBriefing) {
    // Takes the focus away and gives it back, with a frame after each so that both changes are
    // noticed.
    const auto switchAwayAndBack = [&] {
        for (const bool focused : {false, true}) {
            input().post(FocusEvent{focused});
            runFrames();
        }
    };
    loadLevel();
    runSeconds(3);
    switchAwayAndBack();
    EXPECT_FALSE(isShown("PauseScreen"));

    press(Key::enter);
    // Lets the fight begin, so that losing the focus now counts as leaving a running level.
    runSeconds(0.4f);
    switchAwayAndBack();
    EXPECT_TRUE(isShown("PauseScreen"));
    EXPECT_EQ(gameTime().scale(), 0);
}

TEST_F(Hud, AnAirStrikeIsSpentOnceAndWithNoneLeftTheStoreIsOffered) {
    wallet().GiveAirStrike(2);
    playLevel();
    press(Key::t);
    // The second press follows at once and must not spend the strike that is left.
    press(Key::t);
    EXPECT_EQ(hud().airStrikeCountText->text(), "1");

    wallet().GiveAirStrike(-1);
    // With none left the key opens a prompt. Time stays stopped through the prompt and the store,
    // and only Continue sets it going.
    press(Key::t);
    tap("Store");
    EXPECT_EQ(gameTime().scale(), 0);
    tap("Continue");
    EXPECT_EQ(gameTime().scale(), 1);
    EXPECT_EQ(hud().airStrikeCountText->text(), "0");
}

TEST_F(Hud, AMessagePointStopsTheGameUntilItsButtonSwitchesTheRig) {
    playLevel();
    Object& spot = scene().create("Spot", {0, 1, 2});
    // The box reaches 1 m to every side of its centre, which is 2 m ahead. As a trigger it lets
    // the player walk in.
    spot.add<BoxCollider>(Vec3{2}).setTrigger(true);
    auto& point = spot.add<PopUpPoints>();
    point.msg = "Man the gun";
    point.isEventBased = true;
    // The number of the rig that the button switches to, as checked at the end.
    point.id = 1;

    // The key goes down and is never released, so the player walks on until the message stops the
    // game.
    input().post(KeyEvent{Key::w, true});
    runSeconds(2);
    EXPECT_TRUE(reads("Man the gun"));
    EXPECT_EQ(gameTime().scale(), 0);
    tap("Acknowledge");
    runSeconds(1.1f);
    EXPECT_EQ(hub().refAllController->getCurrentControllerId(), 1);
    EXPECT_FALSE(isShown("MessageBanner"));
}

TEST_F(Hud, ABarThatIsUpTakesNewTextsAndClosesOnItsFirstTimer) {
    playLevel();
    PopUpBase request{.description = "First", .screenStayTime = 2};
    hub().uiPopUpManager->ShowPopUp("MediumPopUp", &request);
    runSeconds(1.5f);
    request.description = "Second";
    // Asks again while the bar is still up. The text must change without a second bar.
    hub().uiPopUpManager->ShowPopUp("MediumPopUp", &request);
    EXPECT_EQ(hub().uiPopUpManager->mediumPopUpBar->child("Description").require<Label>().text(),
              "Second");
    // Now 3.2 seconds have passed since the first request and 1.7 since the second. The bar has
    // closed by the first timer of 2 seconds; a restarted one would have kept it up until 3.5.
    runSeconds(1.7f);
    EXPECT_FALSE(isShown("MediumPopUp"));
}

TEST_F(Hud, TheTutorialCanBeTappedThroughAndGivesEveryControlBack) {
    // Marks the tutorial as not done, so that the level opens with its first step.
    preferences().setInt("tutorialCompleted", 0);
    playLevel();
    runSeconds(1);
    EXPECT_EQ(gameTime().scale(), 0);
    EXPECT_FALSE(isShown("Fire"));

    int step = 0;
    // The order is that of the steps, Step1 to Step11, and the tap on each control leads to the
    // next.
    for (const char* control : {"Joystick", "LookArea", "Run", "Crouch", "Jump", "ChangeWeapon",
                                "Melee", "Reload", "Aim", "ThrowGrenade", "Fire"}) {
        EXPECT_FALSE(Constants::isTutorialCompleted());
        // Stops at the first step that is missing, since the taps after it would all miss too.
        ASSERT_TRUE(isShown(fmt::format("Step{}", ++step))) << control;
        tap(control);
        runSeconds(0.2f);
    }
    EXPECT_TRUE(Constants::isTutorialCompleted());
    // Run and Fire stand for the controls that were hidden during the lessons, and the last step
    // must be gone.
    EXPECT_TRUE(isShown("Run") && isShown("Fire") && !isShown("Step11"));
}

TEST_F(Hud, ADialogHidesTheLessonThatStandsAboveItAndClosingTheLastBringsItBack) {
    constexpr const char* lesson = "Keep moving, and keep cover close.";
    preferences().setInt("tutorialCompleted", 0);
    playLevel();
    runSeconds(1);
    ASSERT_TRUE(reads(lesson));

    press(Key::escape);
    ASSERT_TRUE(isShown("PauseScreen"));
    EXPECT_FALSE(reads(lesson));
    tap("Store");
    ASSERT_TRUE(hud().storeUI->active());
    runSeconds(0.5f);
    press(Key::escape);
    ASSERT_TRUE(isShown("PauseScreen"));
    // Closing the store uncovers the pause screen, not the lesson, which has to wait until that is
    // closed as well.
    EXPECT_FALSE(reads(lesson)) << "the pause screen still lies over it";
    press(Key::escape);
    runSeconds(0.5f);
    EXPECT_TRUE(reads(lesson));

    // The same rule holds for a dialog that the player did not open.
    hud().GiveGift(Gift::mediPack);
    ASSERT_TRUE(isShown("GiftPopUp"));
    EXPECT_FALSE(reads(lesson));
    tap("OK");
    runSeconds(0.5f);
    EXPECT_TRUE(reads(lesson));
}

/// For thumbs, each control on foot has ground of its own, with the scope up and the rounds gone.
TEST_F(Hud, BeneathAThumbThereIsOnlyOneControlOnFoot) {
    for (const char* rig :
         {R"("rig": 0)", R"("rig": 5)", R"("rig": 6, "covers": [[0, 4], [0, 0]])"}) {
        SCOPED_TRACE(rig);
        // Doubled braces come out as single ones, and the lone {} takes the rig. The soldier is
        // idle, far off and has 99999 health, so the level goes on while the controls are
        // measured.
        playLevel(fmt::format(R"({{{}, "guns": [{{"id": 2, "clip": 1, "reserve": 0}}],
            "locations": [{{"name": "Range", "start": {{"at": [0, 0]}}, "soldiers": [{{"spawns": [
            {{"unit": "rifleman", "does": "idle", "at": [60, 90], "health": 99999}}]}}]}}]}})",
                              rig));
        tap("Aim");
        runSeconds(1);
        // Without touch input or the ammunition button the comparison below would miss controls
        // that it is meant to cover.
        ASSERT_TRUE(input().byTouch() && isShown("BuyAmmo"));
        // What a finger may touch anywhere, to look about, lies under all the rest.
        const auto areaOf = [](Vec2 size) { return size.x * size.y; };
        std::vector<VisibleControl> controls = visibleControls();
        std::erase_if(controls, [&](const VisibleControl& control) {
            // Drops areas larger than an eighth of the screen, such as the one for looking about,
            // which lies under the other controls on purpose.
            return areaOf(control.area.size()) > areaOf(screen().size()) / 8;
        });
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Stopping short of i compares every pair once and no control with itself.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_TRUE(controls[i].area.intersection(controls[j].area).empty())
                    << controls[i].name << " over " << controls[j].name;
            }
        }
    }
}

}  // namespace
