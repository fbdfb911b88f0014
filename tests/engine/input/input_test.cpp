/*
 * Posts raw events to the shared input(), runs frames, and reads back keys, touches, pointers and
 * look. Posted events show once a frame has run, and those that would hide one another are spread
 * over several frames. Whether the mouse points or aims depends on who asks for the pointer, so
 * many tests step with playFrame, which repeats that request before the frame. Virtual buttons
 * differ in that they change at once.
 */
#include "engine/input/input.h"

#include "engine/input/virtual_input.h"
#include "engine/platform/application.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
protected:
    static void post(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input().post(event);
    }
    /// A frame in which the game wants the pointer.
    void playFrame() {
        input().keepPointerCaptured();
        runFrames();
    }
};

TEST_F(InputTest, PressesShorterThanAFrameAreEachSeen) {
    const KeyEvent down{Key::r, true};
    const KeyEvent up{Key::r, false};
    // Four changes arrive before a single frame runs. They are handed out one a frame, so neither
    // press is lost, and the fifth frame has nothing left to show.
    post({down, up, down, up});
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        runFrames();
        seen += input().wentDown(Key::r) ? 'v' : input().wentUp(Key::r) ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndKeepsItsPlace) {
    post({TouchEvent{5, TouchPhase::began, {10, 10}}, TouchEvent{2, TouchPhase::began, {90, 90}},
          TouchEvent{5, TouchPhase::moved, {12, 10}}, TouchEvent{5, TouchPhase::ended, {15, 10}}});
    // A reference to the live list, so it shows the new state after each frame below.
    const std::vector<Touch>& touches = input().touches();
    runFrames();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::began);
    EXPECT_EQ(touches[0].position, Vec2(10, 10));

    // The move and the end had waited, so that the first frame could show the touch beginning at
    // (10, 10). Now both are taken together, and delta covers the whole way: 15 - 10 = 5.
    runFrames();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::ended);
    EXPECT_EQ(touches[0].delta, Vec2(5, 0));
    EXPECT_EQ(touches[1].phase, TouchPhase::stationary);

    // An ended touch stays listed for one frame and is then dropped; the finger still down moves
    // up to index 0.
    runFrames();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].id, 2);
}

TEST_F(InputTest, TheMousePointsWhileFreeAndAimsWhileCaptured) {
    const MouseMoveEvent move{{40, 50}, {3, 1}};
    post({move, KeyEvent{Key::mouseLeft}, WheelEvent{1}});
    runFrames();
    ASSERT_EQ(input().pointers().size(), 1u);
    EXPECT_EQ(input().pointers()[0].position, move.position);
    EXPECT_FALSE(input().held(Key::mouseLeft) || input().held(Key::wheelUp));
    EXPECT_EQ(input().look(), Vec2());

    // Capture cancels the pointer that the mouse had made. The button is still down from before,
    // and does not count as held until it is released and pressed again.
    playFrame();
    EXPECT_EQ(input().pointers().at(0).phase, TouchPhase::cancelled);
    EXPECT_FALSE(input().held(Key::mouseLeft)) << "the click that resumes must not fire";

    post({KeyEvent{Key::mouseLeft, false}, move, move, KeyEvent{Key::mouseLeft}, WheelEvent{1}});
    playFrame();
    EXPECT_TRUE(input().pointers().empty());
    EXPECT_TRUE(input().held(Key::mouseLeft) && input().wentDown(Key::wheelUp));
    // Both moves of the frame add up: 2 * (3, 1) = (6, 2).
    EXPECT_EQ(input().look(), Vec2(6, 2));

    // This wins over the request for capture that playFrame makes next. The button goes up
    // although no release was posted.
    input().keepPointerFree();
    playFrame();
    EXPECT_FALSE(input().pointerCaptured());
    EXPECT_TRUE(input().wentUp(Key::mouseLeft) && input().wentUp(Key::wheelUp));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    post({KeyEvent{Key::w}, KeyEvent{Key::mouseLeft}, TouchEvent{}});
    playFrame();
    // No releases follow, so losing focus itself must let go of the keys and cancel the touch.
    // Otherwise W would stay held.
    post({FocusEvent{false}});
    playFrame();
    EXPECT_TRUE(input().wentUp(Key::w) && input().wentUp(Key::mouseLeft));
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::cancelled);
    playFrame();
    EXPECT_FALSE(input().pointerCaptured());

    post({FocusEvent{true}});
    playFrame();
    playFrame();
    EXPECT_TRUE(input().pointerCaptured());
    EXPECT_FALSE(input().held(Key::w));
}

TEST_F(InputTest, DevKeysNeedTheSwitchAndASuspendedGameHearsNoKeys) {
    post({KeyEvent{Key::f}});
    runFrames();
    EXPECT_FALSE(input().devKeyHeld(Key::f));
    // The switch works at once, on a key that is already down.
    input().devKeys = true;
    EXPECT_TRUE(input().devKeyHeld(Key::f));

    application().setSuspended(true);
    post({KeyEvent{Key::escape}});
    playFrame();
    EXPECT_FALSE(input().backWentDown() || input().pointerCaptured());
}

TEST_F(InputTest, AVirtualButtonsEdgeLastsOneFrameAndItReadsAsAnAxis) {
    virtualInput().setButton("Fire1", true);
    EXPECT_TRUE(virtualInput().wentDown("Fire1"));
    runFrames();
    // Setting a button that is already down makes no new edge.
    virtualInput().setButton("Fire1", true);
    EXPECT_FALSE(virtualInput().wentDown("Fire1"));
    EXPECT_EQ(virtualInput().axis("Fire1"), 1);
    virtualInput().setButton("Fire1", false);
    EXPECT_TRUE(virtualInput().wentUp("Fire1"));
    EXPECT_EQ(virtualInput().axis("Fire1"), 0);
}

TEST_F(InputTest, KeysAreNamedByPositionAndLabelledByLayout) {
    // The layout changes the label alone; the name "w" still finds the same key.
    input().layout[Key::w] = "Z";
    EXPECT_EQ(keyNamed("w"), Key::w);
    EXPECT_EQ(keyLabel(Key::w), "Z");
    EXPECT_EQ(keyNamed("F10"), Key::f10);
    EXPECT_EQ(keyNamed("0"), Key::digit0);
    EXPECT_EQ(keyNamed("Hyper"), std::nullopt);
}

}  // namespace
}  // namespace engine
