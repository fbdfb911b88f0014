#pragma once

#include <concepts>
#include <functional>
#include <vector>

namespace engine::synth {

/// A value that changes with the seconds into a sound. A plain number is a curve that stays level.
class Curve {
public:
    Curve(float level) : at_([level](float) { return level; }) {}
    explicit Curve(std::function<float(float)> at) : at_(std::move(at)) {}

    float operator()(float time) const { return at_(time); }

private:
    std::function<float(float)> at_;
};

Curve operator*(Curve a, Curve b);

/// Glides evenly in pitch (by ratio) over `seconds`, then stays. Both ends are above 0.
Curve sweep(float from, float to, float seconds);

struct Knot {
    float time;
    float value;
};

/// Eases from knot to knot; they are in order of time.
Curve contour(std::vector<Knot> knots);

/// Swings round 1 by `depth`, `hertz` times a second.
Curve wobble(float depth, float hertz);

/// Wanders irregularly round 1 by up to `depth`, turning about `hertz` times a second.
Curve drift(float depth, float hertz);

}  // namespace engine::synth
