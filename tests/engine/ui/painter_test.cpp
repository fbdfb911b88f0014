#include "engine/ui/painter.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

constexpr Color blue = rgb(0x3080c0);

/// Draws on a clear screen of the canvas's reference size, where a unit is a pixel.
class Plates : public EngineTest {
protected:
    Plates() { screen() = {1920, 1080}; }

    /// The picture, upright, with `area` given from the bottom left.
    Image draw(const Sprite& sprite, Rect area) {
        list_.clear();
        Painter painter(list_, atlas_);
        painter.moveTo({}, 1);
        painter.sprite(sprite, area, {});
        renderer_.draw(list_);
        return renderer_.screenshot();
    }

    DrawList list_;
    Atlas atlas_;
    Renderer renderer_;
};

struct Case {
    const char* name;
    Sprite sprite;
    Rect area;
};

/// Each corner is the same tile mirrored, and each edge the same strip of it stretched: whatever
/// the number of quads drawn, the plate is symmetric, and its middle is of its own colour.
TEST_F(Plates, MirrorOneCornerIntoTheOthersAndStretchItsEdges) {
    const Case cases[] = {
        {"soft", {.color = blue, .radius = 20, .softness = 3}, {{100, 100}, {261, 180}}},
        {"ring",
         {.color = blue.withAlpha(0), .radius = 12, .border = 4, .borderColor = blue},
         {{100, 100}, {220, 170}}},
        {"cut", {.color = blue, .corners = Corners::cut, .radius = 16}, {{100, 100}, {190, 160}}},
        {"slanted",
         {.color = blue, .corners = Corners::slanted, .radius = 14},
         {{100, 100}, {200, 150}}},
        {"large", {.color = blue, .radius = 10}, {{100, 100}, {520, 430}}},
        {"pill", {.color = blue, .radius = 20}, {{100, 100}, {141, 113}}},
    };
    for (const Case& plate : cases) {
        SCOPED_TRACE(plate.name);
        const Image picture = draw(plate.sprite, plate.area);
        const int left = roundToInt(plate.area.min.x);
        const int right = roundToInt(plate.area.max.x) - 1;
        const int top = picture.height() - roundToInt(plate.area.max.y);
        const int bottom = picture.height() - 1 - roundToInt(plate.area.min.y);
        const bool slanted = plate.sprite.corners == Corners::slanted;

        int asymmetric = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const Pixel pixel = picture.at(x, y);
                const Pixel turned = picture.at(left + right - x, top + bottom - y);
                const bool mirrored = picture.at(left + right - x, y) == pixel &&
                                      picture.at(x, top + bottom - y) == pixel;
                asymmetric += pixel != turned || (!slanted && !mirrored);
            }
        }
        EXPECT_EQ(asymmetric, 0);

        // Across the middle, the left edge shades as the top edge does downwards.
        const int middleX = (left + right) / 2;
        const int middleY = (top + bottom) / 2;
        if (!slanted) {
            for (int depth = 0; depth < (bottom - top) / 2; ++depth) {
                EXPECT_EQ(picture.at(left + depth, middleY), picture.at(middleX, top + depth))
                    << depth;
            }
        }
        const Color middle = toColor(picture.at(middleX, middleY));
        const Color expected = plate.sprite.border > 0 ? rgb(0) : blue;
        EXPECT_TRUE(
            isNear({middle.r, middle.g, middle.b}, {expected.r, expected.g, expected.b}, 0.01f));
        EXPECT_EQ(picture.at(left - 1, middleY), picture.at(0, 0));
    }
}

TEST_F(Plates, ArePlainWhereTheyAreLargeAndOneQuadWhereTheyAreNot) {
    draw({.color = blue, .radius = 10}, {{100, 100}, {300, 200}});
    EXPECT_EQ(list_.indices().size(), 6u);
    EXPECT_EQ(list_.commands().size(), 1u);

    draw({.color = blue, .radius = 10}, {{100, 100}, {520, 430}});
    ASSERT_EQ(list_.commands().size(), 2u);
    EXPECT_EQ(list_.commands().back().texture, nullptr);
}

}  // namespace
