/*
 * Sends an agent over a floor with a house in the middle and checks its route, its handling of
 * stop and disable, and the search for reachable ground. The fixture's agent is a member, so it is
 * created before the constructor adds the floor, the house and the NavMesh.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_mesh.h"
#include "support/physics_test.h"

using namespace engine;

namespace {

class NavAgentTest : public PhysicsTest {
protected:
    NavAgentTest() {
        floor();
        block("house", {0, 2, 0}, {10, 4, 6});
        scene().create("navigation").add<NavMesh>(Bounds{{-15, -2, -15}, {15, 8, 15}});
        agent.object().add<CapsuleCollider>();
    }

    NavAgent& agent = scene().create("agent", {0, 0, -8}).add<NavAgent>();
};

TEST_F(NavAgentTest, FindsItsWayRoundAWall) {
    agent.setDestination({0, 0, 8});
    for (int frame = 0; frame < 300 && agent.hasPath(); ++frame) {
        runFrames();
        const Vec3 place = agent.position();
        // The house covers x to 5 and z to 3 either side of the origin; the agent must keep 0.1
        // clear of it.
        ASSERT_TRUE(std::abs(place.x) > 5.1f || std::abs(place.z) > 3.1f);
        ASSERT_LE(length(agent.velocity()), agent.speed + 0.01f);
    }
    EXPECT_TRUE(isNear(agent.position(), {0, 0, 8}, 0.05f));
    EXPECT_GT(agent.forward().z, 0.3f);
}

TEST_F(NavAgentTest, StopKeepsThePathAndDisablingDropsIt) {
    agent.setDestination({10, 0, -8});
    agent.stop();
    runSeconds(1);
    EXPECT_TRUE(isNear(agent.position(), {0, 0, -8}));
    agent.resume();
    runSeconds(1);
    const Vec3 place = agent.position();
    EXPECT_GT(place.x, 2);
    agent.setEnabled(false);
    agent.setEnabled(true);
    runSeconds(1);
    EXPECT_TRUE(isNear(agent.position(), place));
}

TEST_F(NavAgentTest, SamplesOnlyGroundThatCanBeReached) {
    EXPECT_TRUE(isNear(sampleNavPosition({8, 1, 8}, 2).value(), {8, 0, 8}, 0.25f));
    // Inside the house, then on its roof, which is level but cut off from the floor.
    EXPECT_FALSE(sampleNavPosition({0, 0, 0}, 2));
    EXPECT_FALSE(sampleNavPosition({0, 4, 0}, 2));
    EXPECT_FALSE(sampleNavPosition({40, 0, 0}, 20));
    // The bounds end at 15, and walkable ground a little before. From 40 that is about 26 away,
    // beyond the 20 allowed above; from 200 it is within reach.
    EXPECT_NEAR(sampleNavPosition({200, 0, 0}, 200).value().x, 14, 1);
}

}  // namespace
