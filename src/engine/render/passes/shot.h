#pragma once

#include "engine/render/passes/mover.h"
#include "engine/render/passes/sighting.h"

namespace engine::passes {

/// One camera's part in a picture, and what has been found to show in it.
struct Shot {
    View view;
    /// Its slice of the depth buffer. That of a camera drawn over another is the nearer one.
    float nearestDepth;
    float furthestDepth;
    bool hasSky;

    Occlusion occlusion{view};
    std::vector<Sighting> sightings;
    std::vector<const Mover*> solidMovers;       ///< Nearest first.
    std::vector<const Mover*> seeThroughMovers;  ///< Furthest first.
    std::vector<Mover::Cut> solidCuts;           ///< One for each of `solidMovers`.
    std::vector<Mover::Cut> seeThroughCuts;      ///< One for each of `seeThroughMovers`.
};

}  // namespace engine::passes
