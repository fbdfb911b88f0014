/*
 * Walks a capsule against walls, steps, slopes, a crate and a ceiling, and checks where it ends up
 * and whether it stayed on the ground. Most motion goes through walk, which runs a frame and then
 * calls move with a steady pull down of 1 a second. The capsule is 2 high, has radius 0.4 and is
 * centred 1 above the object, so position() is at its feet.
 */
#include "engine/physics/character_controller.h"

#include "support/physics_test.h"

using namespace engine;

namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    /// Walks under a steady pull down, and returns for how many frames it was off the ground.
    int walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        for (int i = 0; i < std::lround(seconds / frameLength); ++i) {
            runFrames();
            player.move((velocity - axis::up) * frameLength);
            airborne += !player.isGrounded();
        }
        return airborne;
    }

    CharacterController& player =
        scene().create("player").add<CharacterController>(0.4f, 2.0f, Vec3{0, 1, 0});
};

TEST_F(CharacterControllerTest, SlidesAlongAWallAndReportsIt) {
    floor();
    block("wall", {0, 2, 2}, {40, 4, 0.1f});
    ContactLog& log = player.object().add<ContactLog>();
    EXPECT_EQ(walk({3, 0, 3}, 2), 0);
    // The wall's near face is at 2 - 0.05 = 1.95, less the radius 0.4. The slide keeps all of the
    // sideways speed: 3 * 2 = 6.
    EXPECT_TRUE(isNear(player.position(), {6, 0, 1.55f}, 0.03f));
    EXPECT_TRUE(isNear(player.velocity(), {3, 0, 0}, 0.1f));
    log.entries.clear();
    // One move far longer than the wall is thick must still stop at it.
    player.move({0, 0, 50});
    EXPECT_NEAR(player.position().z, 1.55f, 0.03f);
    EXPECT_EQ(log.entries.at(0), "met wall");
}

TEST_F(CharacterControllerTest, ClimbsStepsButNotLedges) {
    terrain();
    // The tops lie at 0.25, 0.5 and 1, so the last rise is 0.5 and too high to climb. The ledge
    // begins at z = 6, which stops the player at 5.6.
    block("step", {0, 0.125f, 7}, {4, 0.25f, 10});
    block("step", {0, 0.25f, 7.4f}, {4, 0.5f, 10});
    block("ledge", {0, 0.5f, 8}, {4, 1, 4});
    walk({0, 0, 3}, 4);
    EXPECT_TRUE(isNear(player.position(), {0, 0.5f, 5.6f}, 0.03f));
    EXPECT_EQ(walk({0, 0, -3}, 2), 0);
    EXPECT_NEAR(player.position().y, 0, 0.02f);
}

TEST_F(CharacterControllerTest, StandsOnASlopeAndKeepsToItUpAndDown) {
    terrain(0.6f);
    walk({}, 0.2f);
    const Vec3 start = player.position();
    EXPECT_EQ(walk({}, 1) + walk({0, 0, 6}, 1), 0);
    EXPECT_TRUE(isNear(player.position() - start, {0, 3.6f, 6}, 0.05f));
    // Downhill the ground drops 6 * 0.6 = 3.6 a second, faster than the pull of 1, so the
    // controller itself has to hold the player down.
    EXPECT_EQ(walk({0, 0, -6}, 1), 0);
    EXPECT_TRUE(isNear(player.position(), start, 0.05f));
}

TEST_F(CharacterControllerTest, CannotClimbASteepSlope) {
    floor();
    terrain(1.6f).object().setPosition({0, 0, 2});
    walk({0, 0, 5}, 2);
    EXPECT_LT(player.position().y, 0.1f);
    EXPECT_LT(player.position().z, 2);
}

TEST_F(CharacterControllerTest, IsStoppedByACrateButNotShovedByAShellInsideIt) {
    floor();
    crate({0, 0.5f, 2}, 50);
    // The shell lies within the capsule's radius from the start, and the overlap must not push the
    // player away.
    scene().create("shell", {0.1f, 1.4f, 0}).add<SphereCollider>(0.02f).object().add<Rigidbody>();
    player.move({0, -0.01f, 0});
    EXPECT_TRUE(isNear(player.position(), {}, 0.01f));
    walk({0, 0, 3}, 1);
    EXPECT_NEAR(player.position().z, 1.1f, 0.1f);
}

TEST_F(CharacterControllerTest, JumpsToTheCeilingAndTeleportsByItsTransform) {
    floor();
    block("ceiling", {0, 3, 0}, {4, 1, 4});
    walk({}, 0.2f);
    player.move({0, 2, 0});
    EXPECT_FALSE(player.isGrounded());
    // The ceiling's underside is at 2.5, which leaves 0.5 under a capsule 2 high.
    EXPECT_NEAR(player.position().y, 0.5f, 0.02f);
    // A position set on the object must carry the controller along; here it puts the player on top
    // of the ceiling, at 3.5.
    player.object().setPosition({0, 3.5f, 0});
    walk({}, 0.2f);
    EXPECT_TRUE(isNear(player.position(), {0, 3.5f, 0}, 0.02f));
}

}  // namespace
