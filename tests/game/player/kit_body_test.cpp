/*
 * Plays the on-foot rig through keys, mouse and touches and checks how its body moves, turns,
 * climbs, pushes and takes damage. The fixture starts a plain level for each test, obstacles are
 * built around the rig in code, and the rig is then measured after a set time. The overlay test at
 * the end needs no level and runs on the bare engine.
 */
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/player/camera_shake.h"
#include "game/player/damage_overlays.h"
#include "game/player/ladder.h"
#include "game/player/look_pad.h"
#include "game/player/player_health.h"
#include "support/kit_test.h"

using namespace engine;
using namespace game;

namespace {

class KitBody : public KitTest {
protected:
    void SetUp() override { playWith({}); }

    // Gives metres per second, as the distance covered in exactly one second. The first 0.2
    // seconds let the rig get up to speed, and the keys are released at the end so that the next
    // measurement starts from rest.
    float speedWith(std::initializer_list<Key> keys) {
        for (Key key : keys) hold(key);
        runSeconds(0.2f);
        const Vec3 from = rig().position();
        runSeconds(1);
        const float covered = distance(from, rig().position());
        for (Key key : keys) release(key);
        runFrames(2);
        return covered;
    }
};

TEST_F(KitBody, RunsOnlyForwardsAndUpright) {
    // Two keys at once must not add up to a faster diagonal.
    EXPECT_NEAR(speedWith({Key::w, Key::d}), body().normalspeed, 0.05f);
    EXPECT_NEAR(speedWith({Key::w, Key::leftShift}), body().runspeed, 0.05f);
    EXPECT_NEAR(speedWith({Key::s, Key::leftShift}), body().normalspeed, 0.05f);
    press(Key::c);
    EXPECT_NEAR(speedWith({Key::w, Key::leftShift}), body().crouchspeed, 0.05f);
}

TEST_F(KitBody, StaysCrouchedUnderALowRoof) {
    press(Key::c);
    // Placed after he has crouched. The slab is 0.2 thick, so its underside is at 1.4 metres, too
    // low to stand under.
    Object& roof = scene().create("Roof", {0, 1.5f, 0});
    roof.add<BoxCollider>(Vec3{2, 0.2f, 2});
    press(Key::c);
    EXPECT_TRUE(body().crouching);

    destroyNow(roof);
    // One press of space both ends the crouch and lifts him off the ground.
    press(Key::space);
    EXPECT_FALSE(body().crouching);
    runSeconds(0.2f);
    EXPECT_GT(rig().position().y, 0.8f);
}

TEST_F(KitBody, TheMouseTurnsTheSameAngleAtAnyFrameRate) {
    for (int frames : {1, 7, 60}) {
        const float yaw = rig().eulerAngles().y;
        for (int i = 0; i < frames; ++i) {
            // The same 420 counts in the same quarter second, cut into 1, 7 or 60 frames. At a
            // tenth of a degree a count the turn is 42 degrees each time.
            moveMouse({420.0f / static_cast<float>(frames), 0});
            engine_.runFrame(0.25f / static_cast<float>(frames));
        }
        EXPECT_NEAR(deltaAngle(yaw, rig().eulerAngles().y), 42, 0.05f) << frames;
    }
    moveMouse({0, 5000});
    runFrames();
    // 5000 counts would be 500 degrees, so the view stops at its upper limit. Looking up is a
    // negative angle about x.
    EXPECT_NEAR(deltaAngle(0, body().mycamera->localEuler().x), -70, 0.01f);
}

TEST_F(KitBody, TwoThumbsWalkTurnAndFireAtOnce) {
    const auto touch = [&](int finger, TouchPhase phase, Vec2 at) {
        input().post(TouchEvent{finger, phase, at});
        runFrames(2);
    };
    // Looked up again for each touch, because the controls change size after the first one and an
    // older centre could miss them.
    const auto centreOf = [](const char* name) {
        return scene().findByName(name)->require<Widget>().screenRect().centre();
    };
    touch(0, TouchPhase::began, centreOf("LookArea"));  // The controls grow to their touch form.
    touch(0, TouchPhase::ended, centreOf("LookArea"));

    touch(0, TouchPhase::began, centreOf("Joystick") + Vec2{0, 50});
    touch(1, TouchPhase::began, centreOf("Fire"));
    // The finger that fires also turns the view. Its 100 pixels are divided by the canvas scale,
    // since the look pad counts in canvas units.
    touch(1, TouchPhase::moved, centreOf("Fire") + Vec2{100, 0});
    runSeconds(1);
    EXPECT_GT(rig().position().z, 3);
    EXPECT_NEAR(rig().eulerAngles().y, 100 / Canvas::scale() * LookPad::degreesPerUnit, 0.1f);
    EXPECT_LT(weapon().currentammo, 10);
}

TEST_F(KitBody, ClimbsALadderWithTheWeaponPutAway) {
    Object& volume = build("Ladder", [](Object& root) {
        root.setLocalPose({{0, 0, 0.2f}, euler(0, 180, 0)});
        // The box is 8 high and centred at 4, so it spans the ladder from Bottom to Top.
        root.add<BoxCollider>(Vec3{1, 8, 1}, Vec3{0, 4, 0}).setTrigger(true);
        auto& ladder = root.add<Ladder>();
        ladder.ladderBottom = root.addChild("Bottom");
        ladder.ladderTop = root.addChild("Top", {0, 8, 0});
    });
    press(Key::space);
    press(Key::w, 1);
    EXPECT_GT(rig().position().y, 1.8f);
    EXPECT_FALSE(weapon().object().active());

    // Taking the ladder away in mid-climb must drop him to the ground and give the weapon back.
    volume.setPosition({50, 0, 0});
    runSeconds(1);
    EXPECT_NEAR(rig().position().y, 0, 0.1f);
    EXPECT_TRUE(weapon().object().active());
}

TEST_F(KitBody, ShovesALooseCrate) {
    Object& crate = scene().create("Crate", {0, 0.5f, 1.5f});
    crate.add<BoxCollider>();
    crate.add<Rigidbody>(5);
    press(Key::w, 1);
    // The crate started at 1.5, so it has been pushed at least 0.7 metres.
    EXPECT_GT(crate.position().z, 2.2f);
}

TEST_F(KitBody, ItsOwnHitPointsComeBackAndSpareTheLevel) {
    rig().send("Damage", 500.0f);
    runSeconds(1);
    EXPECT_NEAR(body().hitpoints, 600, 5);
    EXPECT_GT(body().painflashtexture->color.a, 0.2f);
    // The body's hit points and the level's player health are separate: 500 off the first leaves
    // the second at 100. DamagePlayer is what lowers the level's.
    EXPECT_EQ(level().playerHealth, 100);

    rig().require<PlayerHealth>().DamagePlayer(80, true);
    EXPECT_EQ(level().playerHealth, 97);
}

TEST_F(KitBody, AShakeEndsLevelAndSurvivesARigSwitch) {
    auto& shake = *rig().getInChildren<CameraShake>();
    shake.ShakeCamera(0.6f, 0.5f);
    // There is no rig 99, so the id falls back to 0. The switch comes while a shake is running,
    // and a new shake must still work after it.
    hub().refAllController->setCurrentControllerId(99);
    EXPECT_EQ(hub().refAllController->getCurrentControllerId(), 0);

    shake.ShakeCamera(0.6f, 0.5f);
    runFrames(3);
    EXPECT_NE(shake.object().localRotation(), Quat{});
    runSeconds(5);
    EXPECT_EQ(shake.object().localRotation(), Quat{});
}

using DamageOverlay = EngineTest;

TEST_F(DamageOverlay, FlashesNoMoreOftenThanItsInterval) {
    auto& effect = scene().create("Overlay").add<PlayerDamageEffect>();
    auto& variant = effect.object().addChild("Variant").add<CanvasGroup>();
    effect.cg = {variant};
    runSeconds(1);

    const auto alphaAfterAHit = [&] {
        // Reads the overlay 0.8 seconds after the hit and then waits 1.2 more, so the hits are 2
        // seconds apart. The second falls within the interval and shows nothing, the third comes 4
        // seconds after the first and flashes again.
        effect.Showeffect();
        runSeconds(0.8f);
        const float alpha = variant.alpha;
        runSeconds(1.2f);
        return alpha;
    };
    EXPECT_EQ(alphaAfterAHit(), 1);
    EXPECT_EQ(alphaAfterAHit(), 0);
    EXPECT_EQ(alphaAfterAHit(), 1);
}

}  // namespace
