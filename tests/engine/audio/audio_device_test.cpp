#include "engine/audio/audio_device.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth/sources.h"
#include "support/engine_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// OpenAL mixes into a file instead of a sound card. It reads its settings once in a process.
class AudioDeviceTest : public EngineTest {
protected:
    AudioDeviceTest() {
        fs::create_directories(folder_);
        std::ofstream(folder_ / "settings")
            << "drivers=wave\nchannels=stereo\nsample-type=int16\n[wave]\nfile="
            << (folder_ / "mix.wav").string() << '\n';
        setenv("ALSOFT_CONF", (folder_ / "settings").c_str(), 1);
    }
    ~AudioDeviceTest() override { fs::remove_all(folder_); }

    /// The left and right peaks so far.
    std::array<int, 2> peaks() const {
        constexpr int pastHeader = 128;
        std::ifstream mix(folder_ / "mix.wav", std::ios::binary);
        mix.seekg(pastHeader);
        std::array<int, 2> highest{};
        for (std::int16_t pair[2]; mix.read(reinterpret_cast<char*>(pair), sizeof pair);) {
            for (const int side : {0, 1}) highest[side] = std::max<int>(highest[side], pair[side]);
        }
        return highest;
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

    constexpr int loud = 10000;
    for (int frame = 0; frame < 500 && std::ranges::max(peaks()) < loud; ++frame) {
        runFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const auto [left, right] = peaks();
    EXPECT_GE(right, loud);
    EXPECT_LT(left, right / 2);
}

}  // namespace
