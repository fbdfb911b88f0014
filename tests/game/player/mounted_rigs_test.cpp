/*
 * Plays the four mounted rigs and checks their sights, look limits, touch controls, missiles and
 * the routes they travel. Levels are small JSON texts with a soldier or vehicle to aim at or to
 * kill. Aiming goes through posted mouse events, so each shot also depends on the look code, and
 * killing the soldier of one location is what sends a rig on to the next. Positions are compared
 * in plan where height does not matter.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/widget.h"
#include "game/player/mouse_looking.h"
#include "game/weapons/weapon_controller.h"
#include "support/machine_test.h"

using namespace engine;
using namespace game;

namespace {

class MountedRigsTest : public MachineTest {
protected:
    static MouseLookingMachine& look() {
        return *currentRig()->getInChildren<MouseLookingMachine>();
    }
    static Vec3 view() { return Camera::main()->forward(); }

    void moveMouse(Vec2 counts) {
        input().post(MouseMoveEvent{{}, counts});
        runFrames();
    }

    // Turns the view towards a point with real mouse input, ten counts to the degree. It measures
    // again after each step because the camera may move as it turns. The pitch difference is taken
    // the other way round, since moving the mouse up lowers the angle about x.
    void aimAt(Vec3 point) {
        for (int tries = 0; tries < 5; ++tries) {
            const Vec3 now = toEuler(lookRotation(view()));
            const Vec3 wanted = toEuler(lookRotation(point - Camera::main()->position()));
            moveMouse(10.0f * Vec2{deltaAngle(now.y, wanted.y), deltaAngle(wanted.x, now.x)});
        }
    }

    void touch(int finger, TouchPhase phase, Vec2 at) {
        input().post(TouchEvent{finger, phase, at});
        runFrames();
    }
};

TEST_F(MountedRigsTest, AShotLandsUnderTheSightOfEachRigAndRaisesTheAlarm) {
    for (int rig = 1; rig <= 4; ++rig) {
        SCOPED_TRACE(rig);
        playLevel(levelWith(rig));
        // A helicopter that starts on the ground may sway with its muzzle below it.
        if (rig == 4) currentRig()->translate({0, 5, 0});
        EnemySoldier& soldier = soldierAt({18, 0, 14}, {.health = 500});
        // A little above the feet, so that the sight is on the body and not on the ground.
        aimAt(soldier.position() + axis::up * 0.7f);
        press(Key::mouseLeft);
        runSeconds(0.3f);
        EXPECT_LT(soldier.health, 500);
        EXPECT_TRUE(level().canAlert);
    }
}

TEST_F(MountedRigsTest, TheMouseTurnsATenthOfADegreeACountWithoutDriftWithinTheArc) {
    playLevel(levelWith(1));
    runFrames(2);
    moveMouse({300, 100});
    runSeconds(2);
    // 300 and 100 counts are 30 degrees to the right and 10 up, and the 2 seconds before the check
    // would show a drift.
    EXPECT_TRUE(isNear(view(), euler(-10, 30, 0) * axis::forward));
    // This would bring the angles to 180 and 100, past both limits.
    moveMouse({1500, 900});
    EXPECT_EQ(look().rotationX, look().maximumX);
    EXPECT_EQ(look().rotationY, look().maximumY);

    Constants::setSensitivity(2.5f);
    applyStoredSensitivity();
    applyStoredSensitivity();
    moveMouse({-100, 0});
    // 100 counts now turn 15 degrees, not 10. Applying the setting twice must not multiply it
    // twice, and the turn back starts right at the limit, with no excess to undo first.
    EXPECT_NEAR(look().rotationX, look().maximumX - 15, 1e-3f);
}

TEST_F(MountedRigsTest, ASplitLookTurnsItsRootAcrossAndItselfUp) {
    playLevel(levelWith(1));
    look().bothAxis = false;
    look().forRoot = currentRig();
    runFrames(2);
    moveMouse({300, 100});
    // The rig takes the turn across while the look keeps the pitch, and the camera shows both
    // together.
    EXPECT_TRUE(isNear(currentRig()->forward(), euler(0, 30, 0) * axis::forward));
    EXPECT_TRUE(isNear(view(), euler(-10, 30, 0) * axis::forward));
}

TEST_F(MountedRigsTest, OneFingerLooksWhileASecondFiresAndTheLeftEdgeIsDeaf) {
    playLevel(levelWith(1));
    // Two percent in from the left, where a drag must not turn the view.
    const Vec2 edge{screen().size().x * 0.02f, screen().size().y / 2};
    touch(0, TouchPhase::began, edge);
    touch(0, TouchPhase::moved, edge + Vec2{0, 60});
    touch(0, TouchPhase::ended, edge + Vec2{0, 60});
    EXPECT_EQ(look().rotationY, 0);

    const Vec2 middle = screen().size() / 2.0f;
    const Vec2 trigger = scene().findByName("Fire")->require<Widget>().screenRect().centre();
    countShotsOf(*currentRig());
    touch(0, TouchPhase::began, middle);
    touch(1, TouchPhase::began, trigger);
    touch(0, TouchPhase::moved, middle + Vec2{100, 50});
    EXPECT_EQ(shotsIn(1), 10);
    // The drag of 100 by 50 pixels turns 12 degrees across and 6 up, and the finger on the trigger
    // adds nothing.
    EXPECT_TRUE(isNear(view(), euler(-6, 12, 0) * axis::forward, 0.01f));

    const Vec3 before = view();
    // The firing finger is still down. The view must not jump to it when the looking finger lifts.
    touch(0, TouchPhase::ended, middle + Vec2{100, 50});
    runFrames(3);
    EXPECT_TRUE(isNear(view(), before));
}

TEST_F(MountedRigsTest, ALockedMissileHitsACrossingHelicopterAndAnEmptyTubeSpendsNothing) {
    playLevel(levelWith(
        2,
        vehicle(
            R"("unit": "helicopter", "does": "moving", "at": [-25, 15, 60], "path": [[200, 15, 60]])")));
    runSeconds(1);
    const float health = theVehicle().health;
    aimAt(theVehicle().position());
    press(Key::mouseRight);
    // Pressed again at once, while the tube is empty, so the missile count must stay at 1.
    press(Key::mouseRight);
    runSeconds(2);
    // The helicopter flies on after the shot, so the missile has to follow it to hit.
    EXPECT_LE(theVehicle().health, health - 200);
    EXPECT_EQ(currentRig()->require<WeaponController>().initialMissileCount, 1);
}

TEST_F(MountedRigsTest, TheTruckWaitsForTheBriefingAndFinishesOneLegBeforeTheNext) {
    // Loaded without closing the briefing, so the truck has to stand still until the panel is
    // hidden.
    loadLevel(fmt::format(R"({{"rig": 3, "locations": [
        {{"name": "One", "start": {{"at": [0, 0]}}, "path": [[0, 30]], {0}}},
        {{"name": "Two", "path": [[20, 30]], {0}}}]}})",
                          bystander));
    runSeconds(5);
    EXPECT_TRUE(isNear(flattened(currentRig()->position()), {}));
    hud().hideDescriptionpanel();
    runSeconds(1);
    // Clears the first location while the truck is still on its way to (0, 30). It must reach that
    // point before it turns: once x starts to grow, z is already 30.
    livingSoldiers().front()->ApplyDamage(1e6f);

    ASSERT_TRUE(runUntil([] { return currentRig()->position().x > 0.1f; }, 15));
    EXPECT_NEAR(currentRig()->position().z, 30, 0.01f);
    runSeconds(10);
    EXPECT_TRUE(isNear(flattened(currentRig()->position()), {20, 0, 30}));
}

TEST_F(MountedRigsTest, TheHelicopterKeepsCirclingWithItsDoorInwards) {
    playLevel(levelWith(4, R"("circuit": {"around": [10, 0], "radius": 10},)"));
    runSeconds(24);  // A lap and a half.
    const Vec3 inwards = Vec3{10, 0, 0} - currentRig()->position();
    // Still on the circle after the lap and a half, with x above 15 putting it on the far side of
    // the centre at 10.
    EXPECT_NEAR(length(inwards), 10, 0.1f);
    EXPECT_GT(currentRig()->position().x, 15);
    EXPECT_LT(angleBetween(flattened(view()), inwards), 20);
}

TEST_F(MountedRigsTest, TheHelicopterFliesRoundATowerToItsNextCircuit) {
    playLevel(fmt::format(R"({{"rig": 4, "locations": [
        {{"name": "One", "start": {{"at": [0, 20, -20]}},
          "circuit": {{"around": [0, 20, 0], "radius": 20}}, {0}}},
        {{"name": "Two", "circuit": {{"around": [0, 20, 64], "radius": 20}}, {0}}}]}})",
                          bystander));
    // Stands on the straight line from the start at z = -20 to the second circle around z = 64.
    scene().create("Tower", {0, 15, 0}).add<BoxCollider>(Vec3{8, 30, 8});
    livingSoldiers().front()->ApplyDamage(1e6f);

    float nearest = 100;
    ASSERT_TRUE(runUntil(
        [&] {
            // The condition also records the closest approach each time it is tested. The tower's
            // corners are less than 6 metres from its axis, so 9 leaves room for the helicopter.
            nearest = std::min(nearest, length(flattened(currentRig()->position())));
            return currentRig()->position().z > 40;
        },
        30));
    EXPECT_GT(nearest, 9);
}

}  // namespace
