/*
 * Tests easing curves, tweens and the two-way tweener on one box. Tweens are built first as
 * descriptions and begin to act once startTween gives them an owner; sequence and together nest
 * them. Most tests then run a known time and compare the box's x with a value worked out by hand,
 * which works because moveTo is linear.
 */
#include "engine/anim/tween.h"

#include "engine/anim/tweener.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

using namespace engine;

class TweenTest : public EngineTest {
protected:
    Tween moveTo(float to, float duration) {
        return tweenPosition(box, {to, 0, 0}, duration).ease(Ease::linear);
    }
    float x() const { return box.localPosition().x; }

    Object& box = build("Box", [](Object&) {});
};

TEST(Ease, CurvesHaveTheirStandardValues) {
    // The last case shows that progress past the end gives the final value, 1.
    const struct {
        Ease ease;
        float progress, value;
    } cases[] = {{Ease::inQuad, 0.5f, 0.25f},           {Ease::outQuad, 0.5f, 0.75f},
                 {Ease::inOutCubic, 0.25f, 0.0625f},    {Ease::outSine, 0.5f, 0.70711f},
                 {Ease::outBack, 0.5f, 1.0877f},        {Ease::outElastic, 0.5f, 1.015625f},
                 {Ease::outBounce, 0.5f, 0.765625f},    {Ease::inBounce, 0.2f, 0.06f},
                 {Ease::inOutBounce, 0.75f, 0.882813f}, {Ease::inElastic, 7, 1}};
    for (const auto& [ease, progress, value] : cases) {
        EXPECT_NEAR(eased(ease, progress), value, 1e-4f) << static_cast<int>(ease);
    }
}

TEST_F(TweenTest, ASequenceStartsEachStepWhereAndWhenTheLastEnded) {
    int calls = 0;
    startTween(box, sequence({moveTo(1, 0.25f).onComplete([&] { ++calls; }),
                              together({tweenPause(0.25f), tweenCall([&] { ++calls; })}),
                              moveTo(3, 1).delay(0.5f)}));
    runSeconds(1.5f);
    // The steps before the last move take 0.25 s each and its delay 0.5 s, so it starts at 1 s and
    // is halfway here. It reads its start when it begins: from 1 to 3 the middle is 2, whereas a
    // start read on creation would be 0 and give 1.5.
    EXPECT_NEAR(x(), 2, 1e-3f);
    runSeconds(0.5f);
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(isTweening(box));
}

// With the game's time scale at 0, a tween on the default clock still finishes while one on the
// game clock does not move.
TEST_F(TweenTest, OnlyTheRealClockRunsWhilePaused) {
    float onGameTime = 0;
    gameTime().setScale(0);
    startTween(box, moveTo(1, 1));
    startTween(box, tweenBetween(0.0f, 1.0f, 1, [&](float value) { onGameTime = value; }),
               TweenClock::game);
    runSeconds(1);
    EXPECT_EQ(x(), 1);
    EXPECT_EQ(onGameTime, 0);
}

TEST_F(TweenTest, AYoyoGoesBackAndForthUntilKilled) {
    startTween(box, moveTo(1, 1).loops(Tween::forever, Looping::yoyo));
    startTween(box, tweenCall([] {}).loops(Tween::forever));  // Must not hang.
    runSeconds(3.2f);
    // The fourth leg has run for 0.2 s, on the way back from 1. Killing the tween then leaves the
    // box where it is, neither finishing nor rewinding it.
    EXPECT_NEAR(x(), 0.8f, 1e-3f);
    killTweens(box);
    runFrames(5);
    EXPECT_NEAR(x(), 0.8f, 1e-3f);
}

// The first callback destroys the box while its sequence is running. Neither the sequence's next
// step nor the separate tween on the same owner may run after that.
TEST_F(TweenTest, NothingRunsOnceACallbackHasDestroyedTheOwner) {
    bool ran = false;
    startTween(box,
               sequence({tweenCall([&] { destroyNow(box); }), tweenCall([&] { ran = true; })}));
    startTween(box, tweenCall([&] { ran = true; }));
    runFrames(2);
    EXPECT_FALSE(ran);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    startTween(box, together({punchScale(box, Vec3{1}, 1, {.vibrato = 6}),
                              shakePosition(box, Vec3{1}, 1)}));
    runFrames(5);
    // A vibrato of 6 over 1 s brings the first peak after a sixth of a second, which is five
    // frames: the scale of 1 plus the whole punch of 1.
    EXPECT_TRUE(isNear(box.localScale(), Vec3{2}));
    EXPECT_NE(x(), 0);
    runSeconds(1);
    // Compared exactly, as any leftover would pile up when effects are repeated.
    EXPECT_EQ(box.localScale(), Vec3{1});
    EXPECT_EQ(box.localPosition(), Vec3{});
}

TEST_F(TweenTest, ATweenerTurnsBackFromWhereItStands) {
    Tweener& slide = addPositionTweener(box, {2, 0, 0}, {4, 0, 0}, 1);
    slide.ease = Ease::linear;
    slide.playForward();
    runSeconds(0.5f);
    slide.playReverse();
    runSeconds(0.2f);
    // Half a second forward reaches 3, and 0.2 s back at 2 units a second takes off 0.4. Starting
    // the return from the far end would give 3.6.
    EXPECT_NEAR(x(), 2.6f, 1e-3f);
    slide.resetToBeginning();
    runFrames();
    EXPECT_EQ(x(), 2);
}
