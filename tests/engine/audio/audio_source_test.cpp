/*
 * Plays clips through an AudioSource in a scene run frame by frame, and judges the outcome by the
 * voices listed in the shared audio() and by what SoundLog notes. Lengths are found by counting
 * frames until the source falls silent. The last two tests turn to what is heard: a Voice's volume
 * at a distance, and which voices mostAudible picks when channels are few.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/sound_log.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class AudioSourceTest : public EngineTest {
protected:
    SoundLog log;
    AudioSource& source = scene().create("Speaker").add<AudioSource>();

    /// Runs until the source falls silent.
    float secondsLeft() {
        int frames = 0;
        // The cap of 300 frames ends the count for a source that never falls silent, so the
        // failure is a wrong length and not a hang.
        for (; source.isPlaying() && frames < 300; ++frames) runFrames();
        return static_cast<float>(frames) * frameLength;
    }
};

TEST_F(AudioSourceTest, PlaysOnRealTimeAtItsPitchWithoutSynthesising) {
    gameTime().setScale(0.25f);  // Slow motion; at 0 the world holds its sounds.
    source.pitch = 2;
    // Three seconds at pitch 2 last 1.5 s of real time; slowed with the game to a quarter, they
    // would last 6 s. The clip's function fails the test if playing calls it.
    source.play(AudioClip({"long", 3, [] {
                               ADD_FAILURE() << "Synthesised with no device";
                               return std::vector<float>{};
                           }}));
    EXPECT_NEAR(secondsLeft(), 1.5f, 0.05f);
}

TEST_F(AudioSourceTest, PausingHoldsThePlaceAndPlayingAgainRestarts) {
    source.play(testClip("tune", 2));
    runSeconds(1);
    // Playing while already playing starts again from 0, so 0.5 s are heard before the pause and 2
    // - 0.5 = 1.5 s remain. Neither the source's pause nor that of all audio may use them up.
    source.play();
    runSeconds(0.5f);
    source.pause();
    runSeconds(5);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    audio().paused = true;
    runSeconds(5);
    audio().paused = false;
    EXPECT_NEAR(secondsLeft(), 1.5f, 0.05f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverALoopAndOutlastAChangeOfClip) {
    source.loop = true;
    source.volume = 0.5f;
    source.play(testClip("music"));
    runSeconds(3);
    source.playOneShot(testClip("click"), 0.5f);
    // An empty clip adds no voice, which leaves the loop and the click. The click's volume is the
    // source's times its own: 0.5 * 0.5 = 0.25.
    source.playOneShot({});
    EXPECT_EQ(audio().voices().size(), 2u);
    EXPECT_FLOAT_EQ(log.played.back().volume, 0.25f);
    // A change of clip ends the loop but leaves the click its last second. The new clip does not
    // start by itself, and so is missing from the log.
    source.clip = testClip("other");
    EXPECT_NEAR(secondsLeft(), 1, 0.05f);
    EXPECT_THAT(log.take(), ElementsAre("music", "click"));
}

TEST_F(AudioSourceTest, SoundFollowsItsObjectsLifeButAClipAtAPointDoesNot) {
    source.clip = testClip("hum");
    source.playOnEnable = true;
    source.object().setActive(false);
    // An inactive object makes no sound: the one "hum" in the log comes from playOnEnable, when
    // the object wakes.
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.object().setActive(true);
    source.playOneShot(testClip("shot"));
    playClipAtPoint(testClip("blast"), {});
    // Ends the hum and the shot with their object, and source must not be used from here on.
    destroyNow(source.object());
    EXPECT_THAT(log.take(), ElementsAre("hum", "shot", "blast"));
    ASSERT_EQ(audio().voices().size(), 1u);
    EXPECT_EQ(audio().voices()[0].clip.name(), "blast");
}

TEST_F(AudioSourceTest, AClipBegunTwiceInAFrameFromOneSpotIsHeardOnceAtTheLouderVolume) {
    const AudioClip cry = testClip("cry");
    const AudioClip thud = testClip("thud");
    source.volume = 0.5f;
    source.playOneShot(cry, 0.4f);
    // Joins the cry just begun, and the louder wins: 0.5 * 0.8 = 0.4 against 0.5 * 0.4 = 0.2.
    source.playOneShot(cry, 0.8f);
    source.playOneShot(thud);
    auto& other = scene().create("Other speaker").add<AudioSource>();
    other.playOneShot(cry);
    playClipAtPoint(cry, {0, 0, 20}, 0.3f);
    // One unit away still counts as the same spot, so 0.6 replaces 0.3; the next cry, ten units
    // further on, gets its own voice.
    playClipAtPoint(cry, {1, 0, 20}, 0.6f);
    playClipAtPoint(cry, {0, 0, 30});
    runFrames();
    source.playOneShot(cry);

    std::vector<std::pair<std::string_view, float>> voices;
    for (const Voice& voice : audio().voices())
        voices.emplace_back(voice.clip.name(), voice.volume);
    EXPECT_THAT(voices, ElementsAre(std::pair("cry", 0.4f), std::pair("thud", 0.5f),
                                    std::pair("cry", 1.0f), std::pair("cry", 0.6f),
                                    std::pair("cry", 1.0f), std::pair("cry", 0.5f)));
    EXPECT_EQ(log.take().size(), 6u);
}

TEST_F(AudioSourceTest, StandingTimeHoldsTheWorldsSourcesUnseenAndLetsTheRestPlayOn) {
    auto& menu = scene().create("Menu").add<AudioSource>();
    menu.holdsWhileTimeStands = false;
    source.loop = true;
    source.play(testClip("motor", 2));
    runSeconds(0.5f);
    gameTime().setScale(0);
    runFrames();
    // The blast and the menu's click both run on for a second while time stands. The motor stays
    // at 0.5 s and is left out of the audible voices, though its source still counts as playing.
    playClipAtPoint(testClip("blast", 2), {});
    menu.playOneShot(testClip("click", 2));
    runSeconds(1);
    EXPECT_TRUE(source.isPlaying()) << "The game would start it again";

    const auto timeOf = [](std::string_view name) {
        const auto& voices = audio().voices();
        const auto found =
            std::ranges::find(voices, name, [](const Voice& it) { return it.clip.name(); });
        return found == voices.end() ? -1 : found->time;
    };
    EXPECT_NEAR(timeOf("motor"), 0.5f, 0.05f);
    EXPECT_NEAR(timeOf("blast"), 1, 0.05f);
    EXPECT_NEAR(timeOf("click"), 1, 0.05f);
    std::vector<std::string_view> heard;
    for (const Voice* voice : mostAudible(audio().voices(), {}, 8)) {
        heard.push_back(voice->clip.name());
    }
    EXPECT_THAT(heard, ElementsAre("blast", "click"));

    gameTime().setScale(1);
    runSeconds(1);
    EXPECT_NEAR(timeOf("motor"), 1.5f, 0.05f);
}

TEST(VoiceTest, AFarSoundIsQuieterUntilItIsOutOfEarshot) {
    const Voice near{.volume = 0.8f, .spatial = true, .minDistance = 4, .maxDistance = 100};
    const Voice music{.volume = 0.8f, .spatial = false, .minDistance = 4, .maxDistance = 100};
    const struct {
        float metres;
        float spatial;
    } cases[] = {{0, 0.8f}, {4, 0.8f}, {8, 0.4f}, {40, 0.08f}, {100, 0}, {900, 0}};
    // Full volume up to minDistance, then volume * 4 / metres: 0.8 * 4 / 8 = 0.4 and 0.8 * 4 / 40
    // = 0.08.
    for (const auto& [metres, spatial] : cases) {
        EXPECT_NEAR(near.volumeAt({0, 0, metres}), spatial, 1e-4f) << metres << " m";
        EXPECT_FLOAT_EQ(music.volumeAt({0, 0, metres}), 0.8f) << metres << " m";
    }
    // Further out the fall is steeper than that, so the sound does not break off at 0.8 * 4 / 100
    // = 0.032 on reaching maxDistance.
    EXPECT_LT(near.volumeAt({0, 0, 75}), near.volumeAt({0, 0, 50}) * 50 / 75);
}

TEST_F(AudioSourceTest, ScarceChannelsGoToMusicAndThenToTheNearest) {
    playClipAtPoint(testClip("out of earshot"), {0, 0, 900});
    playClipAtPoint(testClip("far"), {0, 0, 60});
    playClipAtPoint(testClip("near"), {0, 0, 10});
    source.volume = 0.01f;
    source.play(testClip("music"));
    const auto heard = [](std::size_t channels) {
        std::vector<std::string_view> names;
        for (const Voice* voice : mostAudible(audio().voices(), {}, channels)) {
            names.push_back(voice->clip.name());
        }
        return names;
    };
    // The source's music goes first even at volume 0.01. With channels to spare, the clip 900 away
    // is still left out, which makes three.
    EXPECT_THAT(heard(2), ElementsAre("music", "near"));
    EXPECT_EQ(heard(8).size(), 3u);
}

}  // namespace
