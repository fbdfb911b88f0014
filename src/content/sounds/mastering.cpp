/*
 * Wraps a recipe in a render function that fixes its length, removes the lowest frequencies and
 * sets its peak, then hands it to an AudioClip. One-shots are faded at both ends; loops must
 * instead join end to start, which cycle does by wrapping tails and drone by cross-fading.
 * Normalizing comes after the filters, fades and joins, since those change the peak.
 */
#include "content/sounds/mastering.h"

#include <algorithm>
#include <cmath>

namespace content::sounds {

using namespace engine;
using synth::Wave;

namespace {

constexpr float lowestHertz = 25;

AudioClip oneShot(std::string name, float length, float peak, float pitchSpread, Recipe recipe) {
    const auto render = [=] {
        Wave wave = recipe();
        // Resizing comes first so that the fade-out covers the cut. It takes a tenth of the
        // length, up to 0.05 s: 5 ms for a clip of 0.05 s.
        wave.resize(length).highPass(lowestHertz).envelope(0.0004f, std::min(length / 10, 0.05f));
        return wave.normalize(peak).samples;
    };
    return AudioClip({std::move(name), length, render, false, pitchSpread});
}

/// Turns a loop round to start where it crosses zero most gently, so that it does not click as it
/// starts from silence. Its old join, which has been smoothed, is now inside it.
std::vector<float> startAtZero(std::vector<float> loop) {
    std::size_t start = 0;
    float gentlest = std::abs(loop.back()) + std::abs(loop.front());
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const float step = std::abs(loop[i - 1]) + std::abs(loop[i]);
        if ((loop[i - 1] < 0) != (loop[i] < 0) && step < gentlest) {
            start = i;
            gentlest = step;
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(start), loop.end());
    return loop;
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
        // The inner lambda copies the recipe and the number, since it must outlive this call.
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
        // A loop of 2 s asks for 2.5 s; the extra 0.5 s is used up by the cross-fade.
        const float withOverlap = length * 1.25f;
        Wave wave = recipe(withOverlap);
        return startAtZero(wave.resize(withOverlap)
                               .highPass(lowestHertz)
                               .crossFade(length)
                               .normalize(peak)
                               .samples);
    };
    return AudioClip({std::move(name), length, render, true});
}

}  // namespace content::sounds
