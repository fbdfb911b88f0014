/*
 * Pins down the conventions that the rest of the engine's maths relies on: directions, the order
 * and range of Euler angles in degrees, how blends clamp and wrap, and how numbers are rounded and
 * drawn.
 */
#include <set>

#include "engine/math/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Space, PositivePitchLooksDownAndPositiveTurnLooksRight) {
    EXPECT_TRUE(isNear(euler(90, 0, 0) * axis::forward, -axis::up));
    EXPECT_TRUE(isNear(euler(0, 90, 0) * axis::forward, axis::right));
    EXPECT_TRUE(isNear(cross(axis::right, axis::up), axis::forward));
}

TEST(Space, EulerAnglesApplyZThenXThenY) {
    // Roll takes right to up, pitch takes up to forward, and the turn takes forward to right.
    EXPECT_TRUE(isNear(euler(90, 90, 90) * axis::right, axis::right));
    EXPECT_TRUE(isNear(euler(90, 90, 0) * axis::up, axis::right));
}

TEST(Space, EulerAnglesReadBackBetween0And360) {
    // Negative angles and those past a full turn come back wrapped: -30 as 330, 400 as 40. The
    // last case looks straight down, where turn and roll share an axis, and must still read back
    // as turn alone.
    const std::pair<Vec3, Vec3> cases[] = {{{-30, -90, 10}, {330, 270, 10}},
                                           {{0, 400, -0.5f}, {0, 40, 359.5f}},
                                           {{0, 135, 0}, {0, 135, 0}},
                                           {{90, 30, 0}, {90, 30, 0}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(isNear(toEuler(euler(given)), read, 0.05f));
}

TEST(Space, LookRotationFacesEveryDirection) {
    // Straight up and down are the hard cases, since world up then gives no hint of which way is
    // right.
    for (Vec3 direction : {Vec3{1, 2, -3}, axis::up, -axis::up, -axis::forward}) {
        EXPECT_TRUE(isNear(lookRotation(direction) * axis::forward, normalized(direction)));
    }
    EXPECT_NEAR((lookRotation({1, 2, -3}) * axis::right).y, 0, 1e-5);
}

TEST(Space, BlendsClampAndTakeTheShortWay) {
    EXPECT_EQ(lerp(2.0f, 4.0f, 7), 4);
    EXPECT_TRUE(isNear(lerp(Vec3{}, axis::up, -1), {}));
    // From 350 to 10 the short way passes 0; averaging the numbers would give 180.
    EXPECT_NEAR(angleBetween(lerp(euler(0, 350, 0), euler(0, 10, 0), 0.5f), Quat{}), 0, 0.01);
    EXPECT_NEAR(toEuler(rotateTowards({}, euler(0, 90, 0), 30)).y, 30, 0.01);
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    // Runs up to 2 and back down, so 3.5 gives 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(pingPong(3.5f, 2), 0.5f);
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
}

TEST(Space, WholeNumberRangesExcludeTheirUpperBound) {
    Random random(3);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.range(5, 5), 5);
}

}  // namespace
}  // namespace engine
