/*
 * Exercises the clip player frame by frame: ending, fading, layering, queueing, events,
 * synchronised loops and deactivation. Most tests add clips with known x positions, run an exact
 * number of frames at 30 a second, and compare a bone with the blend worked out by hand. The last
 * test needs no figure and checks baking and keyframe sampling directly.
 */
#include "engine/anim/clip_player.h"

#include "clip_fixture.h"
#include "engine/platform/error.h"

using namespace engine;

class ClipPlayerTest : public ClipTest {
protected:
    ClipPlayer& player = figure.add<ClipPlayer>();
};

// The frame count is the length over the speed, times 30, rounded up: 0.11 s takes 3.3 frames and
// so ends on the fourth. A negative speed plays from the end, so its last pose is the clip's
// start, x = 1.
TEST_F(ClipPlayerTest, AClipEndsOnTheExactFrameAndOnItsLastPose) {
    const struct {
        float length, speed;
        int frames;
    } cases[] = {{0.1f, 1, 3}, {0.11f, 1, 4}, {1, 2, 15}, {3, 1, 90}, {0.2f, -1, 6}};
    for (const auto& [length, speed, frames] : cases) {
        const std::string name = std::to_string(length);
        player.addClip(slide(name, 1, 2, length)).speed = speed;
        player.play(name);
        runFrames(frames - 1);
        EXPECT_TRUE(player.isPlaying(name)) << name;
        player.play(name);  // Carries on.
        runFrames();
        EXPECT_FALSE(player.isPlaying()) << name;
        EXPECT_FLOAT_EQ(x(), speed > 0 ? 2 : 1) << name;
    }
}

// The default fade takes 0.3 s, or nine frames, from 2 to 5, so x gains a third each frame. Asking
// again must not restart the fade, or B would never take over.
TEST_F(ClipPlayerTest, ACrossFadeEndsOnTimeEvenWhenAskedForEveryFrame) {
    player.addClip(still("A", 2));
    player.addClip(still("B", 5));
    player.play();
    for (int frame = 1; frame <= 9; ++frame) {
        player.crossFade("B");
        runFrames();
        EXPECT_NEAR(x(), 2 + frame / 3.0f, 1e-3f);
    }
    EXPECT_FALSE(player.isPlaying("A"));
}

TEST_F(ClipPlayerTest, AHigherLayerTakesItsWeightOnItsOwnBonesAndAdditiveClipsAdd) {
    player.addClip(still("Legs", 2));
    ClipState& upper = player.addClip(still("Upper", 10));
    upper.layer = 1;
    // Takes in the bones below Chest as well, which is how Arm comes under this clip.
    upper.mixWith("Chest");
    player.play("Upper").weight = 0.75f;
    player.play("Legs");
    runFrames();
    EXPECT_FLOAT_EQ(x("Leg"), 2);
    // Three quarters of 10 and the remaining quarter of the 2 beneath make 8.
    EXPECT_FLOAT_EQ(x("Arm"), 8);

    ClipState& kick = player.addClip(slide("Kick", 100, 102));
    kick.layer = 2;
    kick.blend = ClipBlend::additive;
    player.play("Kick");
    player.stopLayer(1);
    runSeconds(0.5f);
    // An additive clip adds its change since its first pose: halfway through, Kick is at 101, 1
    // above its start, which goes on top of the 2 from Legs.
    EXPECT_NEAR(x("Arm"), 3, 1e-3f);
}

TEST_F(ClipPlayerTest, RotationsBlendTheShortWayAndOtherChannelsAreLeftAlone) {
    const auto facing = [](const char* name, float yaw) {
        // The track names no bone, so it turns the figure itself. It has rotation keys alone,
        // which is why the position set by hand below survives.
        return finishClip({name, 1, Wrap::loop, {{.rotation = {{0, euler(0, yaw, 0)}}}}});
    };
    player.addClip(facing("Left", 350));
    player.addClip(facing("Right", 10));
    player.play("Left");
    runFrames();
    player.crossFade("Right", 1);
    figure.setLocalPosition({1, 2, 3});
    runSeconds(0.5f);
    // Halfway from 350 to 10 degrees is 0 by the short way; the long way would face backwards.
    EXPECT_TRUE(isNear(figure.forward(), axis::forward));
    EXPECT_TRUE(isNear(figure.position(), {1, 2, 3}));
}

// Each clip lasts three frames. The next must already be playing when the last frame of the one
// before is over, and B, queued twice, must play twice.
TEST_F(ClipPlayerTest, QueuedClipsFollowInOrderWithoutAGap) {
    for (const char* name : {"A", "B", "C"}) player.addClip(slide(name, 0, 1, 0.1f));
    for (const char* name : {"A", "B", "B", "C"}) player.playQueued(name);
    for (const char* name : {"A", "B", "B", "C"}) {
        EXPECT_TRUE(player.isPlaying(name)) << name;
        runFrames(3);
    }
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(ClipPlayerTest, EachEventIsSentOnceAPass) {
    const ClipPtr loop = slide("Loop", 0, 1, 0.5f, Wrap::loop, {{0.2f, "Step"}});
    player.addClip(slide("Held", 0, 1, 0.5f, Wrap::hold, {{0, "Step"}, {0.5f, "Step"}}));
    player.addClip(loop);
    player.play("Held");
    runSeconds(2);
    // Held stays on its last pose without ending, and its two events must not repeat while it
    // does.
    EXPECT_EQ(events.steps, 2);
    EXPECT_TRUE(player.isPlaying());

    player.addEvent(loop, {0, "Step"});
    player.play("Loop");
    runSeconds(1.9f);
    // In 1.9 s the loop begins four passes, at 0, 0.5, 1 and 1.5 s, and each reaches both events.
    // Running a full 2 s would touch the start of a fifth.
    EXPECT_EQ(events.steps, 2 + 8);
}

TEST_F(ClipPlayerTest, AnEventMayDestroyThePlayer) {
    const Ref<Object> watched = figure;
    // Both events fall at time 0, so the player still has one to send when the first destroys it.
    player.addClip(slide("Last", 0, 1, 1, Wrap::once, {{0, "Vanish"}, {0, "Step"}}));
    player.play();
    runFrames(2);
    EXPECT_FALSE(watched);
}

// Run joins at Walk's 0.4 instead of its own start. Three frames are 0.1 s, a twentieth of Walk's
// 2 s, and both move on by that much; at its own pace Run would gain 0.2.
TEST_F(ClipPlayerTest, ASynchronisedLayerKeepsItsLoopsInStep) {
    ClipState& walk = player.addClip(slide("Walk", 0, 1, 2, Wrap::loop));
    ClipState& run = player.addClip(slide("Run", 0, 1, 0.5f, Wrap::loop));
    player.syncLayer(0);
    player.play("Walk").setNormalizedTime(0.4f);
    player.crossFade("Run");
    runFrames(3);
    EXPECT_NEAR(walk.normalizedTime(), 0.45f, 1e-3f);
    EXPECT_NEAR(run.normalizedTime(), 0.45f, 1e-3f);
}

TEST_F(ClipPlayerTest, DeactivationStopsItAndTheDefaultClipCanStartByItself) {
    player.addClip(still("Idle", 1));
    player.addClip(still("Other", 2));
    player.playAutomatically = true;
    player.play("Other");
    figure.setActive(false);
    EXPECT_FALSE(player.isPlaying());
    figure.setActive(true);
    runFrames();
    // The default is the clip added first, not the one that was playing.
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_THROW(player.play("Unknown"), Error);
}

TEST(Clip, BakingFollowsThePoseFunctionAndKeysMayBeUneven) {
    const ClipPtr clip = bakeClip({"Rise", 2}, {"Leg"}, [](float time) {
        return std::vector<Pose>{{{0, time * time, 0}}};
    });
    EXPECT_TRUE(isNear(sample(clip->tracks[0].position, 1.25f), {0, 1.5625f, 0}));

    const std::vector<Keyframe<float>> keys{{0, 0}, {0.1f, 1}, {0.2f, 2}, {4.2f, 6, Ease::inQuad}};
    EXPECT_FLOAT_EQ(sample(keys, 0.15f), 1.5f);
    // A key's ease shapes the stretch that leads to it: 2.2 is halfway from 0.2 to 4.2, inQuad
    // makes that a quarter, and a quarter of the way from 2 to 6 is 3.
    EXPECT_FLOAT_EQ(sample(keys, 2.2f), 3);
    // Keys whose times run backwards are refused.
    EXPECT_THROW(finishClip({"Bad", 1, Wrap::once, {{"Leg", {{1, {}}, {0, {}}}}}}), Error);
}
