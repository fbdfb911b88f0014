/*
 * Drives an animator through a small two-layer state machine and reads the result from bone
 * positions and state names. Each state's clip puts the bones at its own x, so a position tells
 * which state is showing. The body layer moves the whole figure, and the arms layer lies over it
 * on the arm alone. Tests set parameters, let frames pass for the transitions to finish, then
 * look.
 */
#include "engine/anim/animator.h"

#include "clip_fixture.h"
#include "engine/platform/error.h"

using namespace engine;

class AnimatorTest : public ClipTest {
protected:
    static StateMachinePtr machine() {
        // An empty list of origins lets a transition start from whichever state is current, as
        // with Throw. Entering Throw also sets Mood to 2, which is half of what Sulk asks for.
        const AnimatorLayer body{
            .states = {{"Idle", still("Idle", 1)},
                       {.name = "Walk", .clip = slide("Walk", 0, 10, 10), .groundSpeed = 2},
                       {.name = "Throw",
                        .clip = slide("Throw", 5, 6, 1, Wrap::once, {{0.5f, "Step"}}),
                        .onEnter = [](Animator& self) { self.setInteger("Mood", 2); }},
                       {"Sulk", still("Sulk", 7)}},
            .transitions = {{{}, "Throw", {when::on("Throw")}},
                            {.from = {"Throw"}, .to = "Idle", .exitTime = 1},
                            {{"Idle"}, "Walk", {when::on("Walk")}, 0},
                            {{"Idle"}, "Sulk", {when::equal("Mood", 2), when::above("Heat", 1)}}}};
        // Rest has no clip, so while it is current this layer leaves the arm to the body layer.
        const AnimatorLayer arms{
            .states = {{"Rest"}, {"Wave", still("Wave", 9)}},
            .transitions = {{{}, "Wave", {when::on("Wave")}}, {{}, "Rest", {when::off("Wave")}}},
            .mixWith = "Arm"};
        return finishMachine({{{"Walk", ParameterKind::boolean},
                               {"Wave", ParameterKind::boolean},
                               {"Throw", ParameterKind::trigger},
                               {"Mood", ParameterKind::integer},
                               {"Heat", ParameterKind::number}},
                              {body, arms}});
    }

    Animator& animator = figure.add<Animator>(machine());
};

// Throw lasts 1 s and its exit time is one full pass, so it still holds at 0.9 s. A trigger left
// set would start it again from Idle and count a second step. Mood is already 2 by then, yet Sulk
// waits until Heat passes 1 as well.
TEST_F(AnimatorTest, ATriggerIsUsedOnceAndTheExitTimeAndEveryConditionAreAwaited) {
    animator.setTrigger("Throw");
    runSeconds(0.9f);
    EXPECT_EQ(animator.stateName(), "Throw");
    runSeconds(2);
    EXPECT_EQ(animator.stateName(), "Idle");
    EXPECT_EQ(events.steps, 1);

    animator.setFloat("Heat", 1.5f);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(x(), 7);
}

TEST_F(AnimatorTest, AnUpperLayerCoversItsBonesUntilItsEmptyState) {
    animator.setBool("Wave", true);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(x("Arm"), 9);
    EXPECT_FLOAT_EQ(x("Leg"), 1);
    animator.setBool("Wave", false);
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(x("Arm"), 1);
}

// The figure moves at 3 m/s and the walk is made for 2, so the clip runs 1.5 times as fast. Its x
// equals its time in seconds, hence 1.5 after 30 frames, which make one second.
TEST_F(AnimatorTest, AGaitKeepsPaceWithTheObject) {
    runFrames();
    animator.setBool("Walk", true);
    for (int frame = 0; frame < 30; ++frame) {
        figure.translate(axis::forward * 3.0f * frameLength);
        runFrames();
    }
    EXPECT_NEAR(x(), 1.5f, 1e-3f);
}

// Disabling keeps the current state, while deactivating the object discards it and returns to
// Idle.
TEST_F(AnimatorTest, DisablingFreesTheBonesAndDeactivatingStartsAfresh) {
    animator.setBool("Walk", true);
    runFrames();
    animator.setEnabled(false);
    figure.child("Leg").setLocalPosition({42, 0, 0});
    runFrames();
    EXPECT_FLOAT_EQ(x(), 42);

    animator.setEnabled(true);
    EXPECT_EQ(animator.stateName(), "Walk");
    figure.setActive(false);
    figure.setActive(true);
    runFrames();
    EXPECT_EQ(animator.stateName(), "Idle");
}

TEST_F(AnimatorTest, WrongNamesAndKindsAreErrors) {
    EXPECT_THROW(animator.setBool("Fly", true), Error);
    EXPECT_THROW(animator.setTrigger("Walk"), Error);
    // A transition to an undeclared state is refused when the machine is finished, before an
    // animator can run it.
    const AnimatorLayer broken{.states = {{"Idle"}}, .transitions = {{{"Idle"}, "Nowhere"}}};
    EXPECT_THROW(finishMachine({{}, {broken}}), Error);
}
