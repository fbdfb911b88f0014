/*
 * Builds curves as closures over their parameters. None keeps state between calls, so a curve
 * gives the same value for the same time, in whatever order it is asked.
 */
#include "engine/audio/synth/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"

namespace engine::synth {

Curve operator*(Curve a, Curve b) {
    return Curve([a = std::move(a), b = std::move(b)](float time) { return a(time) * b(time); });
}

Curve sweep(float from, float to, float seconds) {
    // The exponent per second: from 200 to 800 in 2 s it is ln(4) / 2, which gives 400 after 1 s,
    // an octave for each second.
    const float rate = std::log(to / from) / seconds;
    return Curve([=](float time) { return time < seconds ? from * std::exp(rate * time) : to; });
}

Curve contour(std::vector<Knot> knots) {
    return Curve([knots = std::move(knots)](float time) {
        const auto next = std::ranges::upper_bound(knots, time, {}, &Knot::time);
        // Level before the first knot and after the last. There must be at least one.
        if (next == knots.begin()) return next->value;
        const Knot& last = *std::prev(next);
        if (next == knots.end()) return last.value;
        return lerp(last.value, next->value, smoothStep(last.time, next->time, time));
    });
}

Curve wobble(float depth, float hertz) {
    return Curve([=](float time) { return 1 + depth * std::sin(2 * pi * hertz * time); });
}

Curve drift(float depth, float hertz) {
    return Curve([=](float time) {
        // Each whole turn seeds its own random value. At 2 hertz, 1.25 s is turn 2.5, halfway from
        // value 2 to value 3.
        const auto turn = static_cast<std::uint64_t>(time * hertz);
        const auto valueAt = [=](std::uint64_t index) {
            return Random(index).range(-depth, depth);
        };
        const float along = smoothStep(0, 1, time * hertz - static_cast<float>(turn));
        return 1 + lerp(valueAt(turn), valueAt(turn + 1), along);
    });
}

}  // namespace engine::synth
