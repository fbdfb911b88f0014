#include "engine/audio/audio_device.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth/sources.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// OpenAL mixes into a file instead of a sound card. It reads its settings once in a process.
/// Without the dither, which is noise of its own, the same sounds always give the same mix.
class AudioDeviceTest : public EngineTest {
protected:
    AudioDeviceTest() {
        fs::create_directories(folder_);
        std::ofstream(folder_ / "settings")
            << "drivers=wave\nchannels=stereo\nsample-type=int16\ndither=false\n[wave]\nfile="
            << (folder_ / "mix.wav").string() << '\n';
        setenv("ALSOFT_CONF", (folder_ / "settings").c_str(), 1);
    }
    ~AudioDeviceTest() override { fs::remove_all(folder_); }

    /// The left and right samples mixed so far.
    std::vector<std::array<std::int16_t, 2>> mix() const {
        constexpr int pastHeader = 128;
        std::ifstream file(folder_ / "mix.wav", std::ios::binary);
        file.seekg(pastHeader);
        std::vector<std::array<std::int16_t, 2>> frames;
        for (std::array<std::int16_t, 2> pair{};
             file.read(reinterpret_cast<char*>(pair.data()), sizeof pair);) {
            frames.push_back(pair);
        }
        return frames;
    }

    /// The left and right peaks so far.
    std::array<int, 2> peaks() const {
        std::array<int, 2> highest{};
        for (const auto& pair : mix()) {
            for (const int side : {0, 1}) highest[side] = std::max<int>(highest[side], pair[side]);
        }
        return highest;
    }

    /// The largest change from one sample to the next on the left, where a click shows.
    int steepestStep() const {
        const auto frames = mix();
        int steepest = 0;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            steepest = std::max(steepest, std::abs(frames[i][0] - frames[i - 1][0]));
        }
        return steepest;
    }

    /// Runs frames at about the pace of the device until the mix has reached `level`.
    void runUntilHeard(int level) {
        for (int frame = 0; frame < 500 && std::ranges::max(peaks()) < level; ++frame) {
            runAlong(0.02f);
        }
    }

    /// Runs frames at about the pace of the device for about `seconds`.
    void runAlong(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.02f) {
            runFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    /// Loud enough to hear any click in.
    static constexpr int loud = 10000;

    /// It rises gently to a level that it holds, so that the only sharp edges that a mix of it
    /// can have are where it is cut off or comes back.
    static AudioClip plateau() {
        return AudioClip({"plateau", 20, [] {
                              std::vector<float> samples(20 * sampleRate, 0.75f);
                              const int rise = sampleRate / 10;
                              for (int i = 0; i < rise; ++i) samples[i] *= float(i) / rise;
                              return samples;
                          }});
    }

private:
    fs::path folder_ = fs::temp_directory_path() / fmt::format("dustline-mix-{}", getpid());
};

TEST_F(AudioDeviceTest, ASoundToTheRightIsHeardOnTheRightHoweverManyCompete) {
    ASSERT_TRUE(openAudioDevice({}));
    scene().create("Ears", {}, euler(0, 90, 0)).add<AudioListener>();
    const AudioClip tone({"tone", 1, [] { return synth::sine(440, 1).samples; }});
    const auto hum = [&](Vec3 place, float volume) {
        auto& source = scene().create("Speaker", place).add<AudioSource>();
        source.spatial = source.loop = true;
        source.volume = volume;
        source.play(tone);
    };
    for (int i = 0; i < 100; ++i) hum({0, 0, 3}, 0.0001f);
    hum({0, 0, -3}, 1);

    runUntilHeard(loud);
    const auto [left, right] = peaks();
    EXPECT_GE(right, loud);
    EXPECT_LT(left, right / 2);
}

TEST_F(AudioDeviceTest, ADozenBlastsAtOnceAreLimitedRatherThanClipped) {
    // Shared with the thread that makes them, which may outlast this test if it fails.
    const auto made = std::make_shared<std::atomic<int>>(0);
    std::vector<AudioClip> blasts;
    blasts.reserve(12);
    for (int i = 0; i < 12; ++i) {
        // Loud, and each of its own shape, so that they neither merge nor cancel out.
        blasts.emplace_back(AudioClip::Definition{
            fmt::format("blast {}", i), 0.5f, [i, made] {
                std::vector<float> samples(sampleRate / 2);
                std::uint32_t noise = 1 + i;
                for (std::size_t n = 0; n < samples.size(); ++n) {
                    noise = noise * 1664525 + 1013904223;
                    const float sign = (noise >> 31) != 0 ? 1 : -1;
                    samples[n] = sign * 0.9f * std::exp(-4.0f * n / sampleRate);
                }
                ++*made;
                return samples;
            }});
    }
    ASSERT_TRUE(openAudioDevice(blasts));
    scene().create("Ears").add<AudioListener>();
    // Ready before they are played, however busy the machine: one that came in late would be a
    // blast after the others, not with them.
    for (int frame = 0; frame < 500 && *made < 12; ++frame) runAlong(0.02f);
    runAlong(0.2f);
    for (int i = 0; i < 12; ++i) {
        playClipAtPoint(blasts[i], {std::sin(float(i)) * 3, 0, std::cos(float(i)) * 3});
    }
    runAlong(1);
    // The limiter holds the mix at full scale, which a peak may touch. A clipped mix is flattened
    // there: thousands of samples, some of them side by side.
    const auto frames = mix();
    const auto atFullScale = [&](std::size_t n, int side) {
        return std::abs(frames[n][side]) >= 32767;
    };
    int flattened = 0;
    for (std::size_t n = 1; n < frames.size(); ++n) {
        for (const int side : {0, 1}) flattened += atFullScale(n - 1, side) && atFullScale(n, side);
    }
    EXPECT_GE(std::ranges::max(peaks()), loud);
    EXPECT_EQ(flattened, 0) << "neighbouring samples at full scale";
}

TEST_F(AudioDeviceTest, ASoundHeldInMidPlayComesBackWithoutAJump) {
    ASSERT_TRUE(openAudioDevice({}));
    auto& source = scene().create("Speaker").add<AudioSource>();
    source.play(plateau());
    runUntilHeard(loud);

    audio().paused = true;
    runAlong(0.2f);
    audio().paused = false;
    runAlong(0.2f);
    source.pause();
    runAlong(0.2f);
    source.play();
    runAlong(0.2f);
    EXPECT_GE(std::abs(mix().back()[0]), loud) << "It did not come back";
    EXPECT_LT(steepestStep(), loud / 50);
}

/// One way for a sound to be cut off while it plays.
struct CutOff {
    std::string name;
    std::function<void(AudioSource&)> cut;
};

void PrintTo(const CutOff& cutOff, std::ostream* out) {
    *out << cutOff.name;
}

class AudioCutOffTest : public AudioDeviceTest, public testing::WithParamInterface<CutOff> {};

TEST_P(AudioCutOffTest, FadesOutWithoutAJumpInTheWaveform) {
    ASSERT_TRUE(openAudioDevice({}));
    auto& source = scene().create("Speaker").add<AudioSource>();
    source.play(plateau());
    runUntilHeard(loud);
    ASSERT_GE(std::ranges::max(peaks()), loud);

    GetParam().cut(source);
    runAlong(0.3f);
    EXPECT_LT(steepestStep(), loud / 50);
    EXPECT_LT(std::abs(mix().back()[0]), loud / 100) << "It still sounds";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AudioCutOffTest,
    testing::Values(
        CutOff{"Stopped", [](AudioSource& source) { source.stop(); }},
        CutOff{"Paused", [](AudioSource& source) { source.pause(); }},
        CutOff{"ObjectHidden", [](AudioSource& source) { source.object().setActive(false); }},
        CutOff{"ObjectDestroyed", [](AudioSource& source) { destroy(source.object()); }},
        CutOff{"Muted", [](AudioSource& source) { source.mute = true; }},
        CutOff{"AllHeld", [](AudioSource&) { audio().paused = true; }},
        CutOff{"VolumeOff", [](AudioSource&) { audio().volume = 0; }}),
    [](const testing::TestParamInfo<CutOff>& info) { return info.param.name; });

}  // namespace
