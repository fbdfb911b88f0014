/*
 * Builds small scenes by hand and checks what ray casts and sphere overlaps report about them.
 * Positions and sizes are chosen so that the expected distance, name or order can be worked out on
 * paper. Several tests query straight after creating or moving colliders, with no frame run in
 * between, so a query has to see the scene as it stands at the call.
 */
#include "support/physics_test.h"

using namespace engine;

namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysMeetEveryShapeAtItsScaledSurface) {
    const auto scaledAt = [](float x) -> Object& {
        Object& object = scene().create("target", {x, 0, 10});
        // Doubled, a collider that reaches 0.5 from its centre reaches 1, which puts its near
        // surface at z = 10 - 1 = 9.
        object.setLocalScale({2, 2, 2});
        return object;
    };
    scaledAt(0).add<BoxCollider>();
    scaledAt(5).add<SphereCollider>();
    scaledAt(10).add<CapsuleCollider>(0.2f, 1.0f, Vec3{}, Axis::z);
    Object& wall = terrain().object();
    // Stands the ground upright to face the rays, and narrows it so that the ray 1.1 to the side
    // misses it too.
    wall.setLocalPose({{0, 0, 9}, euler(-90, 0, 0), {0.01f, 1, 0.01f}});
    wall.setPosition({15, 0, 9});

    for (float x : {0.0f, 5.0f, 10.0f, 15.0f}) {
        const std::optional<RayHit> hit = physics().raycast({x, 0, 0}, axis::forward);
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->distance, 9, 0.02f) << x;
        EXPECT_TRUE(isNear(hit->normal, -axis::forward, 0.02f)) << x;
        EXPECT_FALSE(physics().raycast({x, 0, 0}, axis::forward, 8.9f)) << x;
        EXPECT_FALSE(physics().raycast({x + 1.1f, 0, 0}, axis::forward)) << x;
    }
}

TEST_F(QueryTest, RaysPassTriggersMaskedLayersAndWhatTheyStartInside) {
    block("around", {}, {2, 2, 2});
    scene().create("ball around", {0, 0, 0.2f}).add<SphereCollider>();
    scene().create("capsule around", {0, -0.7f, 0.1f}).add<CapsuleCollider>();
    block("trigger", {0, 0, 3}, {1, 1, 1}).setTrigger(true);
    block("off", {0, 0, 4}, {1, 1, 1}).setEnabled(false);
    block("masked", {0, 0, 6}, {1, 1, 1}).object().setLayer(Layer{9});
    block("wall", {0, 0, 9}, {1, 1, 1});
    // Passed on the way to z = 6 are the three colliders around the origin, the trigger and the
    // disabled block.
    EXPECT_EQ(physics().raycast({}, axis::forward)->object().name, "masked");
    EXPECT_EQ(
        physics().raycast({}, axis::forward, 20, LayerMask::allBut({Layer{9}}))->object().name,
        "wall");
}

TEST_F(QueryTest, RaysFindAnimatedPartsWhereTheyStandNow) {
    Object& soldier = scene().create("soldier", {0, 0, 80});
    Object& head = soldier.addChild("head", {0, 1.7f, 0});
    head.add<SphereCollider>(0.12f);
    runFrames();
    // Game time stands still from here, so the rays cannot rely on a later physics step to bring
    // the head's collider up to date.
    gameTime().setScale(0);
    for (float x : {3.0f, 4.0f}) {
        soldier.setPosition({x, 0, 80});
        // At z = 80 this ray is 0.1 beside the head's centre, inside the radius of 0.12; the next
        // one is 0.15 beside it and misses.
        EXPECT_TRUE(physics().raycast({0, 1.7f, 0}, {x + 0.1f, 0, 80}));
        EXPECT_FALSE(physics().raycast({0, 1.7f, 0}, {x + 0.15f, 0, 80}));
        EXPECT_FALSE(physics().raycastScenery({x, 1.7f, 0}, axis::forward));
    }
}

TEST_F(QueryTest, OverlapSphereListsWhatReachesIntoItNearestFirst) {
    block("edge", {3.4f, 0, 0}, {1, 1, 1});
    block("past the corner", {2.9f, 0, 2.9f}, {1, 1, 1});
    crate({0, 2, 0});
    block("inside", {1, 0, 0}, {1, 1, 1});
    terrain();
    Entries names;
    for (const auto& found : physics().overlapSphere({}, 3)) names.push_back(found->object().name);
    // The nearest points lie 0.5 away for "inside", 1.5 for the crate and 2.9 for "edge". The
    // corner of the block left out is at (2.4, 2.4), about 3.4 away.
    EXPECT_EQ(names, (Entries{"terrain", "inside", "crate", "edge"}));
}

TEST_F(QueryTest, AFieldOfScenerySeenThroughChanges) {
    constexpr int side = 30;
    std::vector<Object*> pillars;
    for (int i = 0; i < side * side; ++i) {
        const int row = i / side;  // The pillars stand 2 m apart.
        const Vec3 place{static_cast<float>(i % side) * 2, 0, static_cast<float>(row) * 2};
        pillars.push_back(&block(std::to_string(i), place, {1, 1, 1}).object());
    }
    runFrames();
    for (int i = 0; i < side * side; i += 7) pillars[i]->setActive(false);
    // Pillar 1 leaves x = 2 for x = 1, so its old place must be empty afterwards and the new one
    // must answer.
    pillars[1]->setPosition({1, 0, 0});
    // Lands on pillar 620 (row 20, column 20), which stays active because 620 % 7 is 4. Its centre
    // comes to rest at 0.5 + 0.5 = 1.
    Rigidbody& body = crate({40, 3, 40});
    runSeconds(2);

    for (int i = 0; i < side * side; ++i) {
        const Vec3 above = pillars[i]->position() + Vec3{0, 0.9f, 0};  // Inside the crate.
        const std::optional<RayHit> hit = physics().raycast(above, -axis::up, 2);
        ASSERT_EQ(hit.has_value(), i % 7 != 0) << i;
        if (hit) {
            EXPECT_EQ(hit->object().name, std::to_string(i));
        }
    }
    EXPECT_FALSE(physics().raycast({2, 0.9f, 0}, -axis::up, 2));
    EXPECT_NEAR(body.position().y, 1, 0.05f);
}

}  // namespace
