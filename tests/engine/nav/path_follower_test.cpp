/*
 * Moves a walker along a path with a corner and checks where it is, which points it reports, and
 * how pause, stop and the ground affect it. The path's points are local to an object at z = 2, so
 * in the world they are (0, 0, 2), (0, 0, 4) and (4, 0, 4).
 */
#include "engine/nav/path_follower.h"

#include "support/physics_test.h"

using namespace engine;

namespace {

class PathFollowerTest : public PhysicsTest {
protected:
    PathFollowerTest() {
        follower.path = scene()
                            .create("path", {0, 0, 2})
                            .add<Path>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 2}, {4, 0, 2}});
        follower.reached.connect([this](int point) { points.push_back(point); });
    }

    PathFollower& follower = scene().create("walker").add<PathFollower>();
    std::vector<int> points;
};

TEST_F(PathFollowerTest, KeepsItsPaceAndReportsEachPointAndThenTheCount) {
    runSeconds(1);
    follower.startMove();
    runSeconds(3);
    EXPECT_TRUE(isNear(follower.position(), {2, 0, 4}));
    EXPECT_TRUE(isNear(follower.forward(), axis::right, 0.05f));
    runSeconds(2);
    // Indices 0 to 2 are the points; 3 is their count, and reports the end.
    EXPECT_EQ(points, (std::vector{0, 1, 2, 3}));
    EXPECT_FALSE(follower.isMoving());
}

TEST_F(PathFollowerTest, PausesExactlyAtAPointAndStopsForGood) {
    // At this speed the path's 6 units take 0.06 s, so a pause that waited for the frame's end
    // would overshoot the point.
    follower.speed = 100;
    follower.reached.connect([&](int point) { point == 0 ? follower.pause() : follower.stop(); });
    follower.startMove();
    runSeconds(1);
    EXPECT_TRUE(isNear(follower.position(), {0, 0, 2}));
    // The second resume must change nothing, since stop gave up the rest of the path.
    for (int i = 0; i < 2; ++i) {
        follower.resume();
        runSeconds(1);
        EXPECT_TRUE(isNear(follower.position(), {0, 0, 4}));
    }
}

TEST_F(PathFollowerTest, KeepsToTheGroundAndNotToItsOwnCollider) {
    terrain(0.5f);
    // A search for ground that met this collider would lift the walker onto itself. The true
    // height at z = 4 is 0.5 * 4 = 2.
    follower.object().add<BoxCollider>();
    follower.keepToGround = follower.moveOnStart = true;
    runSeconds(5);
    EXPECT_TRUE(isNear(follower.position(), {4, 2, 4}, 0.01f));
}

}  // namespace
