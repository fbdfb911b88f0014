/*
 * Tries single menu widgets on a bare canvas, without the menu scene. Each test builds a few
 * objects with the kit, adds the component under test, then runs time or posts touches and reads
 * back the layout, the text or the fill.
 */
#include "content/screens/kit/panels.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "game/menus/scrollable_ui.h"
#include "game/menus/slider_widgets.h"
#include "game/menus/typewriter.h"
#include "game/menus/ui_window.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;
namespace kit = content::kit;

namespace {

class Widgets : public GameTest {
protected:
    // Positions are offsets from the screen centre, with y upwards. Frames run after each event so
    // that the widget has handled it before the next one.
    void touch(TouchPhase phase, Vec2 fromCentre) {
        input().post(TouchEvent{.phase = phase, .position = screen().centre() + fromCentre});
        runFrames();
    }

    Object& canvas_ = kit::canvas(scene().create("Canvas"));
};

TEST_F(Widgets, AListIsAsLongAsItsItemsAndRunsDownwards) {
    Object& container = kit::group(canvas_, "List", kit::sized({400, 0}));
    auto& list = container.add<ScrollableUi>();
    list.Gap = 10;
    list.VerticalScrollar(3, {"Item", [](Object& root) {
                                  root.add<Widget>().place(kit::sized({400, 100}));
                              }});

    // Each item takes its height and one gap, the last one included: 3 * (100 + 10) = 330.
    EXPECT_EQ(container.require<Widget>().size(), Vec2(400, 330));
    std::vector<float> heights;
    for (Object* item : container.children()) {
        heights.push_back(item->require<Widget>().anchoredPosition().y);
    }
    // Measured from the container's middle: the top edge is at 165, so the first centre is 165 -
    // 50 = 115 and each next one is 110 lower.
    EXPECT_EQ(heights, (std::vector<float>{115, 5, -105}));
    EXPECT_EQ(container.children().back()->name, "List item at (2)");
}

TEST_F(Widgets, ATypewriterThatIsInterruptedKeepsItsText) {
    Label& text = kit::label(canvas_, "Text", "Twenty letters long.");
    text.object().add<typewriter>();
    runSeconds(0.2f);
    EXPECT_EQ(text.revealed, 0u);
    runSeconds(0.5f);
    EXPECT_GT(text.revealed, 0u);

    // Switching the object off stops the typing partway, and the text must still come out whole.
    text.object().setActive(false);
    text.object().setActive(true);
    runSeconds(2);
    EXPECT_FALSE(text.revealed);
    EXPECT_EQ(text.text(), "Twenty letters long.");
}

TEST_F(Widgets, ADialFollowsTheFingerClockwiseFromTheLeft) {
    Picture& ring = kit::picture(canvas_, "Dial", {}, kit::sized({400, 400}));
    Label& degrees = kit::label(ring.object(), "Degrees", {});
    ring.object().add<RadialSlider>().img = kit::group(ring.object(), "Handle");
    touch(TouchPhase::began, {0, 50});
    // The left is 0 and the top is a quarter turn on. The right, touched next, is half a turn, or
    // 180 degrees.
    EXPECT_FLOAT_EQ(ring.fill, 0.25f);
    touch(TouchPhase::moved, {50, 0});
    EXPECT_EQ(degrees.text(), "180");
}

TEST_F(Widgets, AWindowComesToTheFrontAndFollowsADrag) {
    Object& window = kit::group(canvas_, "Window", kit::sized({400, 400}));
    window.add<UIWindow>();
    // Added later, so it lies in front until the touch raises the window to last child.
    kit::group(canvas_, "Other");
    touch(TouchPhase::began, {});
    touch(TouchPhase::moved, {40, -30});
    EXPECT_EQ(canvas_.children().back(), &window);
    EXPECT_TRUE(isNear(window.position(), {screen().centre() + Vec2{40, -30}, 0}));
}

}  // namespace
