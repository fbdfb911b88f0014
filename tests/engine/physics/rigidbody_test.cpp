/*
 * Drives rigid bodies through forces, contacts, sleep and changes of parent, and compares their
 * motion with values worked out by hand. A physics step lasts 0.02 s and a frame 1/30 s, so tests
 * count in steps where a velocity must be exact and in frames or seconds where only the outcome
 * matters. The last test stands apart from the fixture, because it needs two engines, one after
 * the other.
 */
#include "engine/scene/chance.h"
#include "support/physics_test.h"

using namespace engine;

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // Without gravity, a change in velocity comes from what the test applies and nothing else.
    static Rigidbody& floating(Vec3 centre, float mass = 1) {
        Rigidbody& body = crate(centre, mass);
        body.useGravity = false;
        return body;
    }
};

TEST_F(RigidbodyTest, FallsAtGravityAndComesToRestOnAMesh) {
    terrain();
    Rigidbody& body = crate({3, 10, 1});
    // 50 steps make one second, and after about 5 m of fall the crate is still in the air.
    runSteps(50);
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3f);
    runSeconds(3);
    EXPECT_TRUE(isNear(body.position(), {3, 0.5f, 1}, 0.25f));
    EXPECT_NEAR(body.position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, ForceWaitsForOneStepAndImpulseActsAtOnce) {
    Rigidbody& body = floating({}, 2);
    body.addForce({100, 0, 0});
    body.addForce({100, 0, 0});
    body.addForce({0, 6, 0}, ForceMode::impulse);
    body.addForce({0, 0, 5}, ForceMode::velocityChange);
    // The impulse is divided by the mass, 6 / 2 = 3, while the velocity change ignores it. The two
    // forces do not show yet.
    EXPECT_TRUE(isNear(body.velocity(), {0, 3, 5}));
    runSteps(3);
    // The forces add up to 200, which gives 200 / 2 * 0.02 = 2 in one step. Three steps have run,
    // so a force that was not cleared after the first would give 6.
    EXPECT_TRUE(isNear(body.velocity(), {2, 3, 5}));
}

TEST_F(RigidbodyTest, SpinIsCappedAndTurnsTheWayThatAnglesDo) {
    Rigidbody& body = floating({});
    body.angularDrag = 0;
    body.addTorque({0, 9000, 0});
    runSteps(6);
    // The torque would spin the crate far faster; 7 radians per second is the cap.
    EXPECT_TRUE(isNear(body.angularVelocity(), {0, 7, 0}));
    EXPECT_NEAR(body.object().eulerAngles().y, toDegrees(7 * 0.1f), 1);
}

TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyFromALoweredCentre) {
    Rigidbody &near = floating({4, 0, 0}), &far = floating({0, 0, 11});
    for (Rigidbody* body : {&near, &far}) body->addExplosionForce(500, {}, 10, 3);
    runSteps();
    // Lowering the centre by 3 makes the push point along (4, 3, 0) / 5. The strength still goes
    // by the distance to the centre as given: 1 - 4 / 10 = 0.6. The far body, at 11, is beyond the
    // radius of 10.
    EXPECT_TRUE(isNear(near.velocity(), Vec3{0.8f, 0.6f, 0} * 500.0f * 0.6f * 0.02f));
    EXPECT_TRUE(isNear(far.velocity(), {}));
}

TEST_F(RigidbodyTest, CollidersBelongToTheNearestBodyAbove) {
    floor();
    Object& cart = scene().create("cart", {0, 3, 0});
    Object& wheel = cart.addChild("wheel", {0, -1, 0});
    wheel.add<BoxCollider>();
    ContactLog &cartLog = cart.add<ContactLog>(), &wheelLog = wheel.add<ContactLog>();
    runFrames(2);
    // The wheel's collider has already been in the scene for two frames without a body, and now
    // has to join this one.
    Rigidbody& body = cart.add<Rigidbody>();
    runSeconds(2);
    EXPECT_NEAR(cart.position().y, 1.5f, 0.02f);
    EXPECT_EQ(cartLog.entries, Entries{"hit floor"});
    EXPECT_EQ(wheelLog.entries, Entries{"hit floor"});
    EXPECT_EQ(physics().raycast({0, 5, 0}, -axis::up)->body(), &body);

    wheel.setParent(nullptr);
    runSeconds(1);
    // The cart has lost its only collider and falls through the floor, while the wheel, with no
    // body above it, stays where it was.
    EXPECT_LT(cart.position().y, -1);
    EXPECT_NEAR(wheel.position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicStaysPutUntilReleased) {
    Rigidbody& body = crate({0, 5, 0}).setKinematic(true);
    body.addForce({500, 0, 0});
    runSeconds(1);
    EXPECT_TRUE(isNear(body.position(), {0, 5, 0}));
    body.setKinematic(false).addForce({0, 0, 100});
    runSteps();
    // The push of 500 made while kinematic has left nothing behind along x; gravity and the new
    // force each act for one step.
    EXPECT_TRUE(isNear(body.velocity(), {0, -9.81f * 0.02f, 2}));
}

TEST_F(RigidbodyTest, SleeperWakesWhenPushedOrLeftWithoutSupport) {
    BoxCollider& ground = floor();
    Object& plough = block("plough", {-2, 0.5f, 0}, {1, 1, 1}).object();
    Rigidbody& body = crate({0, 0.5f, 0});
    runSeconds(4);
    // The plough covers 60 * 0.05 = 3 m. Its front face goes from x = -1.5 to 1.5, pushing the
    // crate's centre to about 2.
    for (int i = 0; i < 60; ++i) {
        plough.translate({0.05f, 0, 0});
        runFrames();
    }
    EXPECT_GT(body.position().x, 1.7f);
    runSeconds(5);
    ground.setEnabled(false);
    runSeconds(1);
    EXPECT_LT(body.position().y, -2);
}

TEST_F(RigidbodyTest, MovesEvenlyFromFrameToFrame) {
    Rigidbody& body = floating({});
    body.setVelocity({3, 0, 0});
    runFrames(2);
    for (int i = 0; i < 9; ++i) {
        const float before = body.position().x;
        runFrames();
        // A frame holds one or two whole steps, which would move the body by 0.06 or 0.12. An even
        // 3 / 30 = 0.1 needs positions blended between steps.
        EXPECT_NEAR(body.position().x - before, 0.1f, 1e-3f);
    }
}

TEST(PhysicsDeterminism, TheSameHeapFallsTheSameWay) {
    std::vector<std::vector<char>> clutter;
    // The engine lives only inside the call, so each heap starts from a new one made with the same
    // number, and chance() gives the same places.
    const auto dropHeap = [&] {
        Engine engine(7);
        scene().create("floor").add<BoxCollider>(Vec3{50, 1, 50});
        for (int i = 0; i < 40; ++i) {
            clutter.emplace_back(clutter.size() * 37 % 900);  // Shifts the second run's addresses.
            const Vec3 place = chance().insideUnitSphere() + axis::up * (2.0f + i);
            Object& crate = scene().create("crate", place);
            crate.add<BoxCollider>();
            crate.add<Rigidbody>();
        }
        for (int i = 0; i < 150; ++i) engine.runFrame(1.0f / 30);
        std::vector<Vec3> places;
        for (const auto& found : physics().overlapSphere({}, 30))
            places.push_back(found->position());
        return places;
    };
    const std::vector<Vec3> first = dropHeap();
    EXPECT_GT(first.size(), 30u);
    // The comparison is exact, with no tolerance, and covers the order of the overlap results as
    // well as the positions.
    EXPECT_TRUE(first == dropHeap());
}

}  // namespace
