/*
 * Checks where widgets end up and what they draw. Positions are compared as screen rectangles in
 * pixels through `covers`, usually after a frame has run so that the layout has caught up. Drawing
 * is checked without looking at pixels: `drawn` collects the interface's draw list, from which the
 * tests read the covered area, the textures and the number of draw commands.
 */
#include "engine/render/draw_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget_tweens.h"
#include "interface_test.h"

namespace {

using namespace engine;
using Widgets = InterfaceTest;

// Compares the lower corner first and returns that failure if there is one, so the message tells
// of the first corner that is off.
testing::AssertionResult covers(Object& object, Rect expected) {
    const Rect actual = object.require<Widget>().screenRect();
    const auto corner = isNear({actual.min, 0}, {expected.min, 0}, 0.01f);
    return corner ? isNear({actual.max, 0}, {expected.max, 0}, 0.01f) : corner;
}

DrawList drawn() {
    DrawList list;
    interface().draw(list);
    return list;
}

float drawnArea() {
    const DrawList list = drawn();
    float area = 0;
    for (std::size_t i = 0; i < list.indices().size(); i += 3) {
        const auto at = [&](std::size_t k) {
            return Vec3{list.vertices()[list.indices()[i + k]].position, 0};
        };
        // Half the length of the cross product is a triangle's area whichever way it winds.
        // Overlapping triangles count twice, so the sum is the visible area only if the quads do
        // not overlap.
        area += length(cross(at(1) - at(0), at(2) - at(0))) / 2;
    }
    return area;
}

TEST_F(Widgets, KeepToTheirAnchorsInAnyWindow) {
    Object& frame = addWidget(canvas(), "Frame", Placement::inset(20)).object();
    Object& corner =
        addWidget(frame, "Corner", Placement::at(anchor::topRight, {200, 100}, {-40, 0})).object();

    // The canvas scales by the smaller of the two ratios to 1920 by 1080: 1, 0.5 and 2 here. In
    // the second case the right edge is 960 - 0.5 * (20 + 40) = 930 and the width 0.5 * 200 = 100.
    const std::pair<Screen, Rect> cases[]{{{1920, 1080}, {{1660, 960}, {1860, 1060}}},
                                          {{960, 720}, {{830, 660}, {930, 710}}},
                                          {{5040, 2160}, {{4520, 1920}, {4920, 2120}}}};
    for (const auto& [window, expected] : cases) {
        screen() = window;
        runFrames();
        EXPECT_TRUE(covers(corner, expected)) << window.width;
    }
}

TEST_F(Widgets, MoveByTheirObjectAndTweenWhilePaused) {
    Object& moved = box(canvas(), "Moved", {100, 100});
    auto& widget = moved.require<Widget>();
    // Moves the object, not the widget; the widget must take the shift into its anchored position
    // instead of moving the object back.
    moved.setPosition(moved.position() + Vec3{30, 0, 0});
    runFrames();
    EXPECT_EQ(widget.anchoredPosition(), Vec2(130, 100));

    // Game time stands still, yet the tween has to finish its 0.3 seconds.
    gameTime().setScale(0);
    startTween(moved, tweenAnchored(widget, {500, 0}, 0.3f));
    runSeconds(0.4f);
    EXPECT_TRUE(covers(moved, {{500, 0}, {600, 100}}));
}

TEST_F(Widgets, AGridClosesUpAroundHiddenChildren) {
    Object& grid = box(canvas(), "Grid", {}, {500, 500});
    auto& layout = grid.add<Layout>();
    layout.columns = 2;
    layout.gap = {10, 20};
    layout.align = anchor::topLeft;
    for (const char* name : {"a", "b", "c"}) box(grid, name, {});
    runFrames();
    // Third of two columns, so it opens the second row: its bottom is 500 - 100 - 20 - 100 = 280.
    // With "b" hidden it moves up to the second column, at x = 100 + 10.
    EXPECT_TRUE(covers(grid.child("c"), {{0, 280}, {100, 380}}));

    grid.child("b").setActive(false);
    runFrames();
    EXPECT_TRUE(covers(grid.child("c"), {{110, 400}, {210, 500}}));
}

TEST_F(Widgets, AFilledPictureDrawsThatShareOfItself) {
    auto& picture = box(canvas(), "Bar", {}).add<Picture>(Sprite{.radius = 10});
    for (const FillMode mode : {FillMode::rightwards, FillMode::downwards, FillMode::clockwise}) {
        // The outer values lie beyond the range on purpose: -1 must draw nothing and 2 no more
        // than the full 10000.
        for (const float fill : {-1.0f, 0.25f, 0.875f, 2.0f}) {
            picture.fillMode = mode;
            picture.fill = fill;
            EXPECT_NEAR(drawnArea(), 100 * 100 * clamp01(fill), 1) << fill;
        }
    }
}

TEST_F(Widgets, PlatesIconsAndTextShareOneDrawCallEvenAfterTheAtlasFills) {
    box(canvas(), "Plate", {}).add<Picture>(Sprite{.radius = 10, .border = 2});
    box(canvas(), "Text", {}).add<Label>("Да 日本");
    Object& icon = box(canvas(), "Icon", {});
    icon.add<Picture>(iconSprite("star"));
    const TexturePtr first = drawn().commands().at(0).texture;

    constexpr float beyondAnyAtlas = 5000;
    // Each new size needs a new drawing of the icon in the atlas, until that is full and another
    // texture takes its place. The upper bound ends the loop if this never happens.
    for (float size = 500; size < beyondAnyAtlas && drawn().commands().back().texture == first;
         ++size) {
        icon.require<Widget>().setSize(Vec2{size});
    }
    ASSERT_NE(drawn().commands().back().texture, first) << "the atlas never filled";
    // The plate and the text must have moved to the new texture along with the icon, or they would
    // need a command of their own.
    EXPECT_EQ(drawn().commands().size(), 1u);
}

}  // namespace
