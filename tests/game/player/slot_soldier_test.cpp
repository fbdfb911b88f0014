/*
 * Plays the third-person soldier on rig 5, where he walks freely, and on rig 6, where he moves
 * along a row of covers. Guns, covers and objectives are given as level fields, and the fixture
 * adds the same two riflemen to each level. Tests then press keys, move the mouse or post touches,
 * and read the soldier's slot, ammunition, pose and position. Owned guns and upgrades come from
 * the shared store, so they have to be bought before the level starts.
 */
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "game/economy/weapon_manager_store.h"
#include "game/player/soldier/controls_input.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/player_movement_controller.h"
#include "game/weapons/aim_alert.h"
#include "game/weapons/projectiles/damage_gernade.h"
#include "game/world/special_task_object.h"
#include "support/level_test.h"

using namespace engine;
using namespace game;

namespace {

class SlotSoldierTest : public LevelTest {
protected:
    /// Starts with a harmless rifleman 14 m ahead, and runs until the first weapon is ready.
    void playWith(std::string_view fields) {
        // He starts facing +x, so his right is -z, which the tests on looking and on covers rely
        // on. The near rifleman has 20 health and falls to one hit. The far one at (-90, 90) stays
        // alive, so one living soldier left means that the near one was killed. The fields are
        // followed by a comma and must not be empty.
        playLevel(fmt::format(R"({{{}, "locations": [{{
            "name": "Range", "start": {{"at": [0, 0], "turn": 90}},
            "soldiers": [{{"spawns": [
                {{"unit": "rifleman", "does": "idleAndContinuousFire", "at": [14, 3], "damage": 0, "health": 20}},
                {{"unit": "rifleman", "does": "idle", "at": [-90, 90], "damage": 0}}]}}]}}]}})",
                              fields));
        runSeconds(1.2f);
    }

    static PlayerControllerMain& soldier() { return *scene().find<PlayerControllerMain>(); }
    static PlayerMovementController& cover() { return *scene().find<PlayerMovementController>(); }

    void aimAt(Vec3 point) {
        // The camera hangs behind him and moves as he turns, so one correction is not enough. Each
        // pass measures the remaining angle from the new camera position and turns by nearly that
        // much.
        for (int tries = 0; tries < 25; ++tries) {
            const Object& view = Camera::main()->object();
            const Vec3 has = view.eulerAngles();
            const Vec3 wants = toEuler(lookRotation(point - view.position()));
            input().post(MouseMoveEvent{
                {}, 9.0f * Vec2{deltaAngle(has.y, wants.y), deltaAngle(wants.x, has.x)}});
            runFrames();
        }
    }
};

TEST_F(SlotSoldierTest, SlotsFollowTheGunsOwnedAndTheirUpgrades) {
    WeaponManagerStore& store = *hub().weaponManager;
    store.PurchaseGun(2);
    store.PurchaseGun(7);
    store.GetGunModelWithId(0).BuyUpgradeById(clipSizeUpgrade);
    playWith(R"("rig": 5)");

    EXPECT_EQ(soldier().unlockedGunsIds, (std::vector<int>{glockSlot, sniperSlot, m4Slot}));
    EXPECT_FALSE(soldier().isFirstPerson());
    // values[0] is the clip size without upgrades, so one purchase gives values[1].
    EXPECT_EQ(soldier()._getClipSize(), store.GetGunModelWithId(0).GetClipSizeItem().values[1]);
    // Q goes round the owned guns in an order that is not the order of the list, and comes back to
    // the first.
    for (const char* name : {"Glock18", "M4", "AWP", "Glock18"}) {
        EXPECT_EQ(soldier()._getGunName(), name);
        press(Key::q);
    }
    press(Key::g);
    EXPECT_EQ(soldier().wIndex, grenadeSlot);

    // With no gun owned there is nothing to switch to, and Q must leave the slot as it is.
    soldier().unlockedGunsIds.clear();
    press(Key::q);
    EXPECT_EQ(soldier().wIndex, grenadeSlot);
    EXPECT_FALSE(Weapons::GetDataByID_Fast(1, Weapons::wSlotsType::Gernade));
}

TEST_F(SlotSoldierTest, EveryLoadedRoundCanBeFiredAndAnEmptyGunDoesNotStopHim) {
    // The reserve counts magazines, not rounds: 1 means another 3 rounds.
    playWith(R"("rig": 5, "guns": [{"id": 1, "clip": 3, "reserve": 1}])");
    press(Key::mouseLeft, 1);
    EXPECT_TRUE(level().canAlert);
    EXPECT_EQ(soldier()._getMagzine(), 0);
    // Still full although the trigger was held for the whole second, since the reload has to
    // finish before he fires again.
    EXPECT_EQ(soldier()._getClip(), 3) << "he fired during the reload";

    // Sent as a bare key-down, so the trigger stays held through the steps that follow, with the
    // gun empty.
    input().post(KeyEvent{Key::mouseLeft, true});
    runSeconds(6);
    EXPECT_EQ(soldier()._getClip(), 0);
    EXPECT_EQ(soldier()._getMagzine(), 0);

    input().post(KeyEvent{Key::d, true});
    press(Key::w, 0.5f);
    input().post(KeyEvent{Key::w, true});
    runSeconds(0.2f);
    EXPECT_EQ(soldier().motionState_current, MotionDirection::FWD_RIGHT);
    // Forward and right together still make 4 metres a second, not more.
    EXPECT_NEAR(length(soldier().object().require<Rigidbody>().velocity()), 4, 0.05f);

    // Six rounds are two magazines of 3. One goes straight into the empty gun and one stays in
    // reserve.
    soldier().object().broadcast("addAmmosJS", 6);
    runSeconds(0.3f);
    EXPECT_EQ(soldier()._getClip(), 3);
    EXPECT_EQ(soldier()._getMagzine(), 1);
}

TEST_F(SlotSoldierTest, AShotLandsUnderTheCrossHair) {
    struct Case {
        int gun;
        bool firstPerson;
        bool zoomed;
    };
    // Covers both views, with and without the scope, because the camera and the muzzle are in
    // different places in each and the shot must still go where the sight points.
    for (const auto [gun, firstPerson, zoomed] :
         {Case{1, false, false}, Case{1, true, false}, Case{2, false, true}, Case{2, true, true},
          Case{4, false, false}}) {
        SCOPED_TRACE(fmt::format("gun {}, first person {}", gun, firstPerson));
        playWith(fmt::format(R"("rig": 5, "guns": [{{"id": {}, "clip": 5, "reserve": 0}}])", gun));
        if (firstPerson) press(Key::v);
        if (zoomed) press(Key::mouseRight);
        aimAt({14, 1.2f, 3});
        EXPECT_EQ(isShown("Scope"), zoomed);
        if (!zoomed) {
            // The cross hair turns red over an enemy, which also proves that the aim is right
            // before the shot. A zoomed gun is checked by its scope instead.
            EXPECT_EQ(scene().find<AimAlert>()->aim->color, (Color{1, 0, 0, 1}));
        }
        press(Key::mouseLeft);
        runSeconds(1);
        EXPECT_EQ(livingSoldiers().size(), 1u);
    }
}

TEST_F(SlotSoldierTest, AGrenadeLeavesLateAndKillsWhereItLands) {
    playWith(R"("rig": 5, "guns": [{"id": 3, "clip": 2, "reserve": 0}])");
    aimAt({14, 1.2f, 3});
    press(Key::mouseLeft);
    // The grenade leaves the hand between 0.5 and 0.8 seconds after the press. The 4 seconds
    // further on cover its flight and its blast.
    runSeconds(0.5f);
    EXPECT_FALSE(scene().find<DamageGernade>());
    runSeconds(0.3f);
    EXPECT_TRUE(scene().find<DamageGernade>());
    runSeconds(4);
    EXPECT_EQ(livingSoldiers().size(), 1u);
}

TEST_F(SlotSoldierTest, ASecondFingerFiresWhileTheFirstLooks) {
    playWith(R"("rig": 5)");
    // Shared by both drags, so the second goes on from where the first ended and the finger makes
    // no jump. Each drag adds 5 * 6 = 30 pixels to x and y.
    Vec2 finger = screen().size() * 0.6f;
    const auto dragUpAndRight = [&] {
        for (int frame = 0; frame < 5; ++frame) {
            input().post(
                TouchEvent{.id = 1, .phase = TouchPhase::moved, .position = finger += 6.0f});
            runFrames();
        }
        return Camera::main()->forward();
    };
    input().post(TouchEvent{.id = 1, .phase = TouchPhase::began, .position = finger});
    runFrames(2);
    const Vec3 before = dragUpAndRight();

    const Vec2 trigger = scene().findByName("Fire")->position();
    input().post(TouchEvent{.id = 2, .phase = TouchPhase::began, .position = trigger});
    const Vec3 after = dragUpAndRight();
    // The view must go on up and to the right, which is towards -z, while the second finger holds
    // the trigger.
    EXPECT_GT(after.y, before.y + 0.03f);
    EXPECT_LT(after.z, before.z - 0.03f);
    EXPECT_LT(soldier()._getClip(), soldier()._getClipSize());
}

TEST_F(SlotSoldierTest, TheCameraStaysOutOfAWallBehindHim) {
    playWith(R"("rig": 5)");
    EXPECT_LT(Camera::main()->position().x, -2);
    // The wall fills x from -2 to -1, where the camera would look through it. The camera has to
    // come in front of the near face, with a little room to spare.
    scene().create("Wall", {-1.5f, 2, 0}).add<BoxCollider>(Vec3{1, 4, 8});
    runFrames(2);
    EXPECT_GT(Camera::main()->position().x, -0.9f);
}

TEST_F(SlotSoldierTest, AScriptedWalkEndsStandingWithTheControlsShown) {
    playWith(R"("rig": 5, "walkIn": [[4, 0], [4, 4]])");
    // The controls are missing while the script walks him and come back once he has arrived.
    EXPECT_FALSE(scene().find<ControlsInput>());
    runSeconds(4);
    EXPECT_TRUE(scene().find<ControlsInput>());
    EXPECT_LT(length(flattened(soldier().position()) - Vec3{4, 0, 4}), 0.5f);
}

TEST_F(SlotSoldierTest, CoverMovesKeepTheirDelayAndTheRowsEnds) {
    playWith(R"("rig": 6, "covers": [[0, 4], [0, 0], [0, -4], [0, -8]])");
    // Hands the component its own list, which must come through unchanged.
    cover().setPlayerPositions(cover().playerPositions);
    press(Key::d);
    EXPECT_EQ(soldier().motionState_current, MotionDirection::RIGHT);
    // Comes too soon after the first press and is ignored. He started at (0, 0), index 1, so one
    // step makes 2.
    press(Key::d);
    EXPECT_EQ(cover().currentIndex, 2);
    // Waiting 2 seconds lets each press count. The first takes him to the last cover at z = -8,
    // and the others must leave him there, standing idle.
    for (int presses = 0; presses < 3; ++presses) {
        runSeconds(2);
        press(Key::d);
    }
    EXPECT_NEAR(soldier().position().z, -8, 0.05f);
    EXPECT_EQ(soldier().moveState_current, MoveState::IDLE);
}

TEST_F(SlotSoldierTest, AHeldCoverButtonMovesHimOnlyUntilItIsLetGo) {
    playWith(R"("rig": 6, "covers": [[0, 4], [0, 0], [0, -4]])");
    cover().rightDown();
    runSeconds(0.3f);
    cover().rightUp();
    const float reached = soldier().position().z;
    runSeconds(1);
    // About halfway from the cover at 0 to the one at -4. He has to stop right there and not go on
    // to the next cover.
    EXPECT_NEAR(reached, -2, 0.5f);
    EXPECT_EQ(soldier().position().z, reached);

    // Puts him back at z = 4. The next press must go from this index, to z = 0, and not from where
    // he had stopped.
    cover().setPlayerAtIndex(soldier().object(), 0);
    press(Key::d);
    runSeconds(3);
    EXPECT_NEAR(soldier().position().z, 0, 0.05f);
}

TEST_F(SlotSoldierTest, EachOfHisBulletsTakesAHundredOffAnObjective) {
    playWith(R"("rig": 5, "objects": [{"template": "Props/FuelStore", "at": [12, -6]}])");
    const SpecialTaskObject& store = *scene().find<SpecialTaskObject>();
    aimAt({12, 1.5f, -6});
    // The objective starts at 300. Its health is read once more at 0, so the component must
    // outlive its own destruction.
    for (const float left : {200, 100, 0}) {
        press(Key::mouseLeft);
        runSeconds(0.6f);
        EXPECT_EQ(store.health, left);
    }
    EXPECT_TRUE(isShown("Wreck"));
    EXPECT_EQ(level().missionLocationProgress.getCurrentLocation().specialObjectiveTask, 1);
}

TEST_F(SlotSoldierTest, InCoverHisFirstGunNeverRunsDryForGood) {
    playWith(
        R"("rig": 6, "covers": [[0, 4], [0, 0]], "guns": [{"id": 1, "clip": 2, "reserve": 0}])");
    press(Key::mouseLeft, 1);
    EXPECT_TRUE(soldier().selected().isSpent());
    // The reserve is 0, so these rounds are given to him for being in cover. On rig 5 an empty gun
    // stays empty.
    runSeconds(8);
    EXPECT_FALSE(soldier().selected().isSpent());
}

TEST_F(SlotSoldierTest, ACrouchLowersTheViewAndTheBodyUntilHeStandsAgain) {
    playWith(R"("rig": 6, "covers": [[0, 4], [0, 0]])");
    const auto& capsule = soldier().object().require<CapsuleCollider>();
    // Worked out anew from the capsule on each call, since a crouch changes its height and centre.
    const auto top = [&] {
        return soldier().position().y + capsule.centre().y + capsule.height() / 2;
    };
    const float standingTop = top();
    const float standingView = Camera::main()->position().y;

    press(Key::c);
    // Pressed while he is still going down, so it is ignored; otherwise he would be standing a
    // second later.
    press(Key::c);
    runSeconds(1);
    EXPECT_NEAR(top(), 1, 0.01f);
    EXPECT_LT(Camera::main()->position().y, standingView - 0.2f);
    press(Key::c);
    // Compared exactly, because standing up must bring back the original capsule with no error
    // left over.
    EXPECT_EQ(top(), standingTop);
}

}  // namespace
