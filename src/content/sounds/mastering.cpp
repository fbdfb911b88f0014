#include "content/sounds/mastering.h"

#include <algorithm>

namespace content::sounds {

using namespace engine;
using synth::Wave;

namespace {

constexpr float lowestHertz = 25;

AudioClip oneShot(std::string name, float length, float peak, float pitchSpread, Recipe recipe) {
    const auto render = [=] {
        Wave wave = recipe();
        wave.resize(length).highPass(lowestHertz).envelope(0.0004f, std::min(length / 10, 0.05f));
        return wave.normalize(peak).samples;
    };
    return AudioClip({std::move(name), length, render, false, pitchSpread});
}

}  // namespace

AudioClip cue(std::string name, float length, float peak, Recipe recipe) {
    return oneShot(std::move(name), length, peak, 0, std::move(recipe));
}

AudioClip effect(std::string name, float length, float peak, Recipe recipe) {
    return oneShot(std::move(name), length, peak, 0.04f, std::move(recipe));
}

std::vector<AudioClip> takes(const std::string& name, float length, float peak,
                             const std::function<Wave(int)>& recipe) {
    const auto take = [&](int number) {
        return effect(name + std::to_string(number), length, peak, [=] { return recipe(number); });
    };
    return {take(0), take(1), take(2)};
}

AudioClip cycle(std::string name, float length, float peak, Recipe recipe) {
    const auto render = [=] {
        constexpr float settling = 0.2f;
        Wave wave = recipe();
        wave.resize(wave.seconds() + settling).highPass(lowestHertz);
        return wave.wrap(length).normalize(peak).samples;
    };
    return AudioClip({std::move(name), length, render, true});
}

AudioClip drone(std::string name, float length, float peak, std::function<Wave(float)> recipe) {
    const auto render = [=] {
        const float withOverlap = length * 1.25f;
        Wave wave = recipe(withOverlap);
        return wave.resize(withOverlap)
            .highPass(lowestHertz)
            .crossFade(length)
            .normalize(peak)
            .samples;
    };
    return AudioClip({std::move(name), length, render, true});
}

}  // namespace content::sounds
