#pragma once

namespace content {

/// How feet move for one way of going, on any number of legs.
struct Gait {
    float speed;    ///< Metres a second.
    float cycle;    ///< Seconds from one footfall to the same foot's next.
    float contact;  ///< Share of the cycle that a foot is down: over half walks, under half runs.
    float lift;     ///< Metres that a foot rises.
    float toeOff;   ///< Degrees that the heel rises as the foot leaves.
};

struct Footstep {
    float ahead;   ///< Metres from the foot's standing place, along the way of travel.
    float height;  ///< Metres.
    float pitch;   ///< Degrees; positive is toes down.
};

/// A foot lands at phase 0 and then stays on its spot of ground while the body passes over it.
/// Give each leg its own shift of phase.
Footstep footstep(const Gait& gait, float phase);

/// A sine that repeats with each whole `phase`: sway, bob and breath.
float wave(float phase);

}  // namespace content
