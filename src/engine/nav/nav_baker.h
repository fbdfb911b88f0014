#pragma once

#include <memory>

class dtNavMesh;

namespace engine {

class NavMesh;

struct FreeDetourMesh {
    void operator()(dtNavMesh* mesh) const;
};
using DetourMeshPtr = std::unique_ptr<dtNavMesh, FreeDetourMesh>;

/// Works out the walkable polygons of the scenery as it stands. Finding none is an `Error`.
DetourMeshPtr bakeNavMesh(const NavMesh& settings);

}  // namespace engine
