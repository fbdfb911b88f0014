/*
 * Renders the firing sound of each listed gun and reduces it to three measurements: how long it
 * rings, how high its opening crack is, and how much of its energy is low. The helpers work on raw
 * samples and share energyOf, the sum of squares. The test then compares pairs of guns from
 * different families and asks that at least one of the measurements differ clearly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "content/sounds/weapon_sounds.h"
#include "engine/audio/synth/wave.h"
#include "engine/math/scalar.h"

using namespace engine;
using content::sounds::Gun;

namespace {

using Samples = std::span<const float>;

float energyOf(Samples samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
}

/// Until it has died 40 dB below its loudest 10 ms.
float ringSeconds(Samples samples) {
    // Ten milliseconds of samples. The clip must hold at least one such window, since the maximum
    // of an empty list is undefined.
    constexpr std::size_t window = sampleRate / 100;
    std::vector<float> levels;
    for (std::size_t at = 0; at + window <= samples.size(); at += window) {
        levels.push_back(energyOf(samples.subspan(at, window)));
    }
    const float loudest = std::ranges::max(levels);
    // Levels are energies, so 40 dB is a factor of 10,000. Searching from the back finds the last
    // loud window, so a quiet gap in the middle does not end the ring.
    const auto last = std::ranges::find_if(levels.rbegin(), levels.rend(),
                                           [&](float level) { return level > loudest * 1e-4f; });
    // The distance counts the windows up to and including the last loud one: if that is the
    // thirtieth, the ring is 0.3 s.
    return static_cast<float>((levels.rend() - last) * window) / sampleRate;
}

/// The mean frequency of its first 30 ms: a sine of f hertz changes by 2 sin(pi f / rate) of its
/// size from one sample to the next.
float crackHertz(Samples samples) {
    const Samples crack = samples.first(sampleRate * 3 / 100);
    std::vector<float> steps(crack.size());
    std::adjacent_difference(crack.begin(), crack.end(), steps.begin());
    // adjacent_difference copies the first sample as it is, which is no step and would raise the
    // result.
    steps.front() = 0;
    const float change = std::sqrt(energyOf(steps) / energyOf(crack));
    // The ratio of the two energies' roots is 2 sin(pi f / rate), so the arcsine gives f. The cap
    // keeps rounding from passing asin a value above 1, which would give NaN; at the cap the
    // answer is half the sample rate.
    return std::asin(std::min(change / 2, 1.0f)) * sampleRate / pi;
}

/// The share of its energy below 200 Hz.
float weight(Samples samples) {
    synth::Wave low;
    low.samples.assign(samples.begin(), samples.end());
    return energyOf(low.lowPass(200).samples) / energyOf(samples);
}

/// What sets one shot apart from another to the ear.
struct Character {
    float ringSeconds, crackHertz, weight;
};

Character characterOf(const AudioClip& clip) {
    const std::vector<float> samples = clip.render();
    return {ringSeconds(samples), crackHertz(samples), weight(samples)};
}

/// Apart by at least a third, one way or the other.
bool apart(float one, float other) {
    // The ratio makes the order of the arguments irrelevant: 0.3 and 0.4 are just apart, while 0.3
    // and 0.39 are not.
    return std::max(one, other) > 1.33f * std::min(one, other);
}

TEST(GunSounds, EachFamilyOfGunsSoundsItsOwn) {
    struct Member {
        std::string_view family;
        Gun gun;
    };
    const std::vector<Member> members{
        {"pistol", Gun::pistol},          {"pistol", Gun::akimbo},
        {"rifle", Gun::carbine},          {"rifle", Gun::battleRifle},
        {"rifle", Gun::assaultRifle},     {"shotgun", Gun::shotgun},
        {"sniper", Gun::sniperRifle},     {"machine gun", Gun::machineGun},
        {"machine gun", Gun::mountedGun}, {"rocket", Gun::rocketLauncher}};
    std::vector<Character> characters;
    std::ranges::transform(members, std::back_inserter(characters), [](const Member& member) {
        return characterOf(content::sounds::gun(member.gun).fire);
    });
    for (std::size_t one = 0; one < members.size(); ++one) {
        for (std::size_t other = one + 1; other < members.size(); ++other) {
            if (members[one].family == members[other].family) continue;
            const Character& a = characters[one];
            const Character& b = characters[other];
            EXPECT_TRUE(apart(a.ringSeconds, b.ringSeconds) || apart(a.crackHertz, b.crackHertz) ||
                        apart(a.weight, b.weight))
                << "Guns " << one << " and " << other << " sound alike: " << a.ringSeconds << " s, "
                << a.crackHertz << " Hz, " << a.weight << " against " << b.ringSeconds << " s, "
                << b.crackHertz << " Hz, " << b.weight;
        }
    }
}

}  // namespace
