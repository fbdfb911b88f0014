/*
 * Sends touches, mouse and key events to real controls and checks which of them react. Most checks
 * read the names collected by `takeClicks()`, where an empty string means that nothing was clicked
 * since the last call. Controls are often stacked on purpose, so the order in which they are
 * created matters: on one canvas the later one lies on top.
 */
#include "engine/input/virtual_input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/immediate.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/virtual_button.h"
#include "interface_test.h"

namespace {

using namespace engine;
using Pointers = InterfaceTest;

TEST_F(Pointers, GoToTheTopmostWidgetThatCatchesThem) {
    Object& upper = makeCanvas(1);
    button(upper, "upper", {});
    button(canvas(), "first", {});
    Button& second = button(canvas(), "second", {});
    // Lies over `second` but does not catch pointers, so taps pass through it.
    box(canvas(), "Decoration", {});
    tap({50, 50});
    // Turns off catching for the whole upper canvas, so the same tap now falls to the canvas
    // below.
    upper.add<CanvasGroup>().catchesPointer = false;
    tap({50, 50});
    EXPECT_EQ(takeClicks(), "upper;second;");

    // A control that cannot be used still catches the tap; it does not fall through to `first`
    // underneath.
    second.interactable = false;
    tap({50, 50});
    EXPECT_EQ(takeClicks(), "");
    EXPECT_TRUE(visibleControls().at(0).covered);
    EXPECT_FALSE(visibleControls().at(1).usable);
}

TEST_F(Pointers, EachFingerKeepsItsControlAndAPressClicksOnce) {
    Button& left = button(canvas(), "left", {});
    Button& right = button(canvas(), "right", {200, 0});
    down({50, 50}, 0);
    down({250, 50}, 1);
    down({260, 50}, 2);
    // The first finger slides onto the other button, but it stays with `left`, where it went down.
    move({250, 50}, 0);
    EXPECT_TRUE(left.held() && right.held());

    // Lifted away from its own button, this finger clicks neither `left` nor the `right` beneath
    // it.
    up({250, 50}, 0);
    // Another finger still holds `right`, so the click waits for the last one to lift.
    up({250, 50}, 1);
    EXPECT_TRUE(!left.held() && right.held());
    up({260, 50}, 2);
    EXPECT_EQ(takeClicks(), "right;");
}

TEST_F(Pointers, AControlHiddenWhileHeldLetsGoWithoutAClick) {
    Button& fire = button(canvas(), "fire", {});
    bindVirtualButton(fire, "Fire1");
    down({50, 50});
    EXPECT_TRUE(virtualInput().held("Fire1"));

    // Hiding the control must let go of "Fire1" as well, or the virtual button would stay held
    // with no finger to release it.
    fire.object().setActive(false);
    EXPECT_FALSE(virtualInput().held("Fire1"));
    fire.object().setActive(true);
    // The control is visible again under the same finger, but that press has ended, so lifting the
    // finger is no click.
    up({50, 50});
    EXPECT_EQ(takeClicks(), "");

    // The control goes during its own press, before the release that would have been the click.
    fire.pressed.connect([&] { destroyNow(fire.object()); });
    tap({50, 50});
    EXPECT_EQ(takeClicks(), "");
}

TEST_F(Pointers, AKeyPressesOnlyAControlThatNothingCovers) {
    Button& pause = button(canvas(), "pause", {});
    pause.keys = {Key::escape};
    Widget& dialog = addWidget(canvas(), "Dialog");
    dialog.catchesPointer = true;
    dialog.object().setActive(false);
    // The dialog starts inactive and covers `pause` only from its first click onwards.
    pause.clicked.connect([&] { dialog.object().setActive(true); });

    post(KeyEvent{Key::escape, true});
    runFrames();
    // The key is still down here, yet `pause` is no longer held.
    EXPECT_FALSE(pause.held());
    post(KeyEvent{Key::escape, false});
    press(Key::escape);
    // This button is on the dialog and uncovered, so the same key now goes to it. Of three presses
    // `pause` gets the first, nobody the second and `resume` the third.
    button(dialog.object(), "resume", {500, 500}).keys = {Key::escape};
    press(Key::escape);
    EXPECT_EQ(takeClicks(), "pause;resume;");
}

TEST_F(Pointers, AScrollViewClipsItsButtonsAndTakesOverADrag) {
    Object& view = box(canvas(), "View", {0, 500}, {100, 200});
    Object& content = box(view, "Content", {}, {100, 400});
    auto& scroll = view.add<ScrollView>();
    scroll.content = content.require<Widget>();
    button(content, "top", {0, 300});
    button(content, "bottom", {});
    runFrames();
    // With the content's top at the view's top, "bottom" spans 300 to 400, below the view's edge
    // at 500. It is clipped there and must not be clicked.
    tap({50, 350});
    down({50, 610});
    // The press began on "top", but the 80 pixel drag passes to the scroll view and the button
    // loses its click.
    move({50, 690});
    up({50, 690});
    EXPECT_EQ(takeClicks(), "");
    EXPECT_GE(scroll.offset(), 80);

    post(MouseMoveEvent{{50, 600}});
    post(WheelEvent{-10});
    // The offset stops at content height minus view height, 400 - 200 = 200. That lifts "bottom"
    // to 500 to 600, where the next tap finds it.
    EXPECT_EQ(scroll.offset(), 200);
    tap({50, 550});
    EXPECT_EQ(takeClicks(), "bottom;");
}

TEST_F(Pointers, ASliderAndAJoystickFollowTheirFingersBeyondTheirEdges) {
    auto& slider = box(canvas(), "Slider", {500, 0}).add<Slider>();
    std::vector<float> values;
    slider.changed.connect([&](float value) { values.push_back(value); });
    auto& stick = box(canvas(), "Stick", {}).add<Joystick>();
    stick.horizontalAxis = "Horizontal";
    stick.verticalAxis = "Vertical";

    down({525, 50}, 0);
    down({50, 50}, 1);
    move({900, 400}, 0);
    move({50, 800}, 1);
    // The slider starts at x = 500 and is 100 wide, so 525 gives 0.25; 900 is past its end and is
    // clamped to 1.
    EXPECT_EQ(values, (std::vector{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(virtualInput().axis("Vertical"), 1);

    up({50, 800}, 1);
    post(KeyEvent{Key::a, true});
    EXPECT_EQ(virtualInput().axis("Vertical"), 0);
    EXPECT_EQ(virtualInput().axis("Horizontal"), -1);
}

TEST_F(Pointers, AnOpenDropdownLiesOverEverythingUntilAClickClosesIt) {
    auto& dropdown = box(canvas(), "Dropdown", {}).add<Dropdown>();
    dropdown.options = {"a", "b"};
    dropdown.buildList = [](Dropdown& owner, Object& holder) {
        box(holder, "b", {0, 100}).add<Button>().clicked.connect([&] { owner.choose(1); });
    };
    // Placed where the list entry will appear, and created later, to prove that the open list
    // still lies on top.
    button(canvas(), "later", {0, 100});
    button(canvas(), "beside", {900, 900});

    // The first choice falls outside the list and only closes it, without clicking "beside"; the
    // second picks "b".
    for (const Vec2& choice : {Vec2{950, 950}, Vec2{50, 150}}) {
        tap({50, 50});
        EXPECT_TRUE(dropdown.isOpen());
        tap(choice);
        EXPECT_FALSE(dropdown.isOpen());
    }
    EXPECT_EQ(dropdown.index(), 1);
    EXPECT_EQ(takeClicks(), "");
}

// Describes its whole interface anew on each call and keeps the state in its own members, so what
// it stops describing disappears.
struct Shop : Component, ImmediateListener {
    int bought = 0;
    float offset = 0;

    void onImmediate(Immediate& gui) override {
        // Half the screen's size in each direction, so one unit is two pixels.
        gui.setVirtualSize({960, 540});
        if (bought == 0) gui.label({0, 100, 100, 50}, "Empty", {});
        if (gui.button({0, 0, 100, 50}, {.name = "Buy"}, "One more")) ++bought;
        // The returned offset has to be stored and passed in again next time. Content of 300 in a
        // view of 100 can scroll by at most 200.
        offset = gui.beginScrollView({500, 0, 100, 100}, offset, {0, 0, 100, 300});
        gui.label({0, 250, 100, 50}, "Last", {});
        gui.endScrollView();
    }
};

std::string shownTexts() {
    std::string texts;
    for (const VisibleLabel& label : visibleLabels()) texts += label.text + ";";
    return texts;
}

TEST_F(Pointers, ReachTheImmediateModeWhichShowsOnlyWhatItLastDescribed) {
    auto& shop = scene().create("Shop").add<Shop>();
    runFrames();
    EXPECT_EQ(shownTexts(), "Empty;One more;");
    // Immediate coordinates count from the top: a button 100 by 50 at the origin becomes 200 by
    // 100 pixels, from y = 1080 - 100 = 980 upwards.
    EXPECT_EQ(visibleControls().at(0).area, (Rect{{0, 980}, {200, 1080}}));

    tap({100, 1000});
    runFrames(2);
    EXPECT_EQ(shop.bought, 1);
    post(MouseMoveEvent{{1100, 1000}});
    post(WheelEvent{-10});
    EXPECT_EQ(shop.offset, 200);
    // Buying removed "Empty", and scrolling brought "Last", at 250 to 300, into view.
    EXPECT_EQ(shownTexts(), "One more;Last;");

    shop.setEnabled(false);
    runFrames();
    EXPECT_EQ(shownTexts(), "");
}

}  // namespace
