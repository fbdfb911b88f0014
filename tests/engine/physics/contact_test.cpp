/*
 * Checks what colliders report when they meet: fast bullets, ignored pairs, triggers, the details
 * of an impact, and listeners that remove objects while being told. ContactLog notes entries such
 * as "hit wall" or "enter player", and can run a reaction. The bullets come from fire, which
 * drives them either by the body's velocity or by moving the transform, since neither way may let
 * one slip through.
 */
#include "engine/physics/character_controller.h"
#include "support/physics_test.h"

using namespace engine;

namespace {

enum class Flight { velocity, dynamicTransform, kinematicTransform, triggerTransform };

class Thrust : public Component {
public:
    // Moves the object itself and leaves the body's velocity alone, at the same 500 a second as
    // the other flight.
    void onFrame() override { object().translate(axis::forward * 500.0f * deltaTime()); }
};

class ContactTest : public PhysicsTest {
protected:
    static ContactLog& fire(Flight flight, Vec3 from) {
        Object& bullet = scene().create("bullet", from);
        bullet.add<SphereCollider>(0.05f).setTrigger(flight == Flight::triggerTransform);
        Rigidbody& body = bullet.add<Rigidbody>();
        body.useGravity = false;
        body.setKinematic(flight == Flight::kinematicTransform);
        if (flight == Flight::velocity) {
            body.setVelocity({0, 0, 500});
        } else {
            bullet.add<Thrust>();
        }
        return bullet.add<ContactLog>();
    }
};

TEST_F(ContactTest, BulletsNeverPassThrough) {
    // At 500 a second a bullet covers 5 units in a hundredth of a second, a hundred times the
    // wall's thickness, so looking for overlaps alone would miss it.
    block("wall", {0, 0, 43}, {8, 8, 0.05f});
    scene().create("soldier", {10, 0, 43}).addChild("arm").add<CapsuleCollider>(0.06f, 0.5f);
    scene().create("player", {20, 0, 43}).add<CharacterController>();
    // Tipped by -90 degrees, the terrain stands upright with its upper side facing the bullets.
    terrain().object().setLocalPose({{100, 0, 43}, euler(-90, 0, 0)});
    const std::pair<float, std::string> targets[]{
        {0, "wall"}, {10, "arm"}, {20, "player"}, {110, "terrain"}};

    for (Flight flight : {Flight::velocity, Flight::dynamicTransform, Flight::kinematicTransform,
                          Flight::triggerTransform}) {
        for (const auto& [x, name] : targets) {
            SCOPED_TRACE(fmt::format("flight {} at {}", static_cast<int>(flight), name));
            ContactLog& log = fire(flight, {x, 0, 0});
            runFrames(10);
            ASSERT_FALSE(log.entries.empty());
            EXPECT_EQ(log.entries[0],
                      (flight == Flight::triggerTransform ? "enter " : "hit ") + name);
            EXPECT_LT(log.position().z, 43);
            // Clears the bullet away before the next one is fired.
            destroyNow(log.object());
        }
    }
}

TEST_F(ContactTest, PooledBulletIsNotSweptFromItsOldPlace) {
    block("wall", {0, 0, -5}, {8, 8, 1});
    ContactLog& log = fire(Flight::dynamicTransform, {});
    runFrames(2);
    log.object().setActive(false);
    log.object().setActive(true);
    // The answer is dropped. The query comes while the bullet, active again, is still at its old
    // place, so physics has met it there before it is moved.
    physics().raycast({}, axis::up);
    // The wall at -5 lies between the old place and this one; a sweep from one to the other would
    // report a hit that never happened.
    log.object().setPosition({0, 0, -500});
    runFrames(3);
    EXPECT_EQ(log.entries, Entries{});
    EXPECT_LT(log.position().z, -400);
}

TEST_F(ContactTest, IgnoredPairsAndLayersPassThrough) {
    Collider& owner = block("owner", {}, {2, 2, 2});
    block("glass", {0, 0, 20}, {8, 8, 1}).object().setLayer(Layer{4});
    block("wall", {0, 0, 40}, {8, 8, 1});
    // The bullet starts inside its owner and would hit it at once if the pair were not ignored.
    ContactLog& log = fire(Flight::velocity, {});
    physics().raycast({}, axis::up);  // The two are paired before they are told to ignore it.
    physics().ignoreCollision(owner, log.object().require<Collider>());
    physics().setLayersCollide(Layer{4}, Layer::standard, false);
    runFrames(10);
    EXPECT_EQ(log.entries, Entries{"hit wall"});
}

TEST_F(ContactTest, TriggerTellsBothSidesOfEnterStayAndExit) {
    floor();
    ContactLog& zone =
        block("zone", {0, 1, 5}, {4, 3, 4}).setTrigger(true).object().add<ContactLog>();
    Object& player = scene().create("player", {0, 1, 0});
    player.add<CharacterController>();
    ContactLog& walker = player.add<ContactLog>();
    runSteps(2);
    // The zone reaches from z = 3 to 7, so the player jumps in and later out again. Four steps
    // inside give four stays but one enter.
    player.setPosition({0, 1, 5});
    runSteps(4);
    player.setPosition({0, 1, 10});
    runSteps(2);
    EXPECT_EQ(zone.entries, (Entries{"enter player", "exit player"}));
    EXPECT_EQ(walker.entries, (Entries{"enter zone", "exit zone"}));
    EXPECT_EQ(zone.stays, 4);
}

TEST_F(ContactTest, CollisionGivesThePointAndTheSpeedOfImpact) {
    struct Listener : Component, ContactListener {
        Vec3 point, normal, speed;
        void onCollisionEnter(const Collision& hit) override {
            point = hit.point, normal = hit.normal, speed = hit.relativeVelocity;
        }
    };
    floor().bounce = 0;
    Object& ball = build("ball", [](Object& root) {
        root.setPosition({2, 2, 3});
        root.add<SphereCollider>().bounce = 0.8f;
        root.add<Rigidbody>();
    });
    const Listener& heard = ball.add<Listener>();
    // The ball lands after about 0.55 s and would land again at about 1.4 s, so the listener holds
    // the first impact.
    runSeconds(0.9f);
    EXPECT_TRUE(isNear(heard.point, {2, 0, 3}, 0.15f));
    EXPECT_TRUE(isNear(heard.normal, axis::up));
    // With a radius of 0.5 it falls 1.5, and sqrt(2 * 9.81 * 1.5) is about 5.4.
    EXPECT_NEAR(length(heard.speed), 5.4f, 0.3f);
    // Shows that the ball's 0.8 counts in full against the floor's 0; their average, 0.4, would
    // bring it to only about 0.7 by now.
    EXPECT_GT(ball.position().y, 1);
}

TEST_F(ContactTest, ListenersMayRemoveAnything) {
    const std::function<void(Object&, Collider&)> reactions[]{
        [](Object& self, Collider&) { destroyNow(self); },
        [](Object& self, Collider&) { self.setActive(false); },
        [](Object&, Collider& other) { destroyNow(other.object()); },
        [](Object& self, Collider&) { self.require<Collider>().setEnabled(false); }};
    for (bool trigger : {false, true}) {
        for (const auto& reaction : reactions) {
            // The slab's underside is at 0.4 and the props' tops are at 0.5, so it meets both in
            // the same step.
            Object& slab = block("slab", {0, 0.9f, 0}, {4, 1, 1}).setTrigger(trigger).object();
            slab.add<Rigidbody>();
            const Ref<Object> props[]{block("left", {-1, 0, 0}, {1, 1, 1}).object(),
                                      block("right", {1, 0, 0}, {1, 1, 1}).object()};
            int calls = 0;
            slab.add<ContactLog>().reaction = [&](Collider& other) {
                // Counted first, because the reaction may destroy the log that holds this very
                // lambda.
                ++calls;
                reaction(slab, other);
            };
            runFrames(3);
            // If the props survive, the slab removed itself or its collider at the first contact,
            // and must not hear of the second. If they were destroyed, both were reported.
            EXPECT_EQ(calls, props[0] ? 1 : 2);
            while (!scene().roots().empty()) destroyNow(*scene().roots().back());
        }
    }
}

}  // namespace
