#pragma once

#include <DetourNavMesh.h>

#include <memory>

namespace engine {

class NavMesh;

using DetourMeshPtr = std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)>;

/// Works out the walkable polygons of the scenery as it stands. Finding none is an `Error`.
DetourMeshPtr bakeNavMesh(const NavMesh& settings);

}  // namespace engine
