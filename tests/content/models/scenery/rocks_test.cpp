#include <gtest/gtest.h>

#include <algorithm>

#include "content/models/scenery/pieces.h"

namespace content::scenery {
namespace {

using namespace engine;

/// The highest corner of `shape` whose x lies within [from, to].
float tallestBetween(const Shape& shape, float from, float to) {
    float tallest = 0;
    for (const Face& face : shape.faces) {
        for (int i = 0; i < face.count; ++i) {
            const Vec3 corner = face.corners[i];
            if (corner.x >= from && corner.x <= to) tallest = std::max(tallest, corner.y);
        }
    }
    return tallest;
}

TEST(CliffTest, EachEndRunsOutInASlopeInsteadOfABlade) {
    constexpr float columnWidth = 4.5f, length = 20 * columnWidth;
    Polyline foot;
    for (float x = 0; x <= length; x += columnWidth) foot.push_back({x, 0, 0});
    for (int seed : {3, 11, 40}) {
        const Piece rock = cliff(foot, {.height = 16, .seed = seed});
        const float tallest = tallestBetween(rock.body, 0, length);
        // Within a column and a bit of either end the rock is still well below its full height.
        EXPECT_LT(tallestBetween(rock.body, 0, columnWidth * 1.2f), tallest / 2) << seed;
        EXPECT_LT(tallestBetween(rock.body, length - columnWidth * 1.2f, length), tallest / 2)
            << seed;
        EXPECT_GT(tallestBetween(rock.body, length / 3, length * 2 / 3), tallest * 0.6f) << seed;
    }
}

}  // namespace
}  // namespace content::scenery
