#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/vector.h"

namespace engine {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// Uniform in 0..1.
    float value();
    float range(float low, float high);
    /// Whole numbers exclude `high`; an empty range gives `low`.
    int range(int low, int high);
    bool chance(float probability) { return value() < probability; }

    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[range(0, static_cast<int>(std::size(list)))];
    }

    std::uint64_t bits();

private:
    std::uint64_t state_;
};

}  // namespace engine
