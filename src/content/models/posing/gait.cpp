#include "content/models/posing/gait.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace content {

using namespace engine;

Footstep footstep(const Gait& gait, float phase) {
    const float stride = gait.speed * gait.cycle * gait.contact;
    const float heelStrike = -0.35f * gait.toeOff;
    phase = repeat(phase, 1);
    if (phase < gait.contact) {
        const float down = phase / gait.contact;
        return {stride * (0.5f - down), 0,
                heelStrike * smoothStep(0.25f, 0, down) + gait.toeOff * smoothStep(0.55f, 1, down)};
    }
    const float swing = inverseLerp(gait.contact, 1, phase);
    // The foot trails on and kicks up early, then reaches a little too far before it lands.
    const float overswing = -0.1f * wave(swing);
    return {stride * (smoothStep(0, 1, swing) - 0.5f + overswing),
            gait.lift * std::sin(pi * std::pow(swing, 0.75f)),
            lerp(gait.toeOff, heelStrike, smoothStep(0.25f, 0.95f, swing))};
}

float wave(float phase) {
    return std::sin(2 * pi * phase);
}

}  // namespace content
