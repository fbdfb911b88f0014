#pragma once

#include "engine/render/passes/moving_mesh.h"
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
    std::vector<const MovingMesh*> solidMeshes;       ///< Nearest first.
    std::vector<const MovingMesh*> seeThroughMeshes;  ///< Furthest first.
    std::vector<MovingMesh::Cut> solidCuts;           ///< One for each of `solidMeshes`.
    std::vector<MovingMesh::Cut> seeThroughCuts;      ///< One for each of `seeThroughMeshes`.
};

}  // namespace engine::passes
