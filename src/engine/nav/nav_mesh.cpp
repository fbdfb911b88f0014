/*
 * Answers nearest-point and route queries on a mesh that is baked at the first query and then
 * kept. A route snaps both ends to the mesh, finds a chain of polygons between them, pulls it into
 * corners, and drops those that a straight line can skip. The free functions go through one shared
 * reference, set by whichever mesh was enabled last.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include <array>
#include <span>

#include "engine/nav/nav_baker.h"
#include "engine/platform/error.h"
#include "engine/scene/shared.h"

namespace engine {
namespace {

constexpr int searchNodes = 4096;
constexpr int longestRoute = 512;  ///< In polygons, and in corners.
constexpr float usualMiss = 2;     ///< Metres within which most points find the mesh.

struct CurrentMesh {
    Ref<NavMesh> mesh;
};

}  // namespace

struct NavMesh::Surface {
    struct Spot {
        dtPolyRef polygon = 0;  ///< 0 for none.
        Vec3 point;
    };

    explicit Surface(const NavMesh& settings) : mesh(bakeNavMesh(settings)) {
        if (dtStatusFailed(query.init(mesh.get(), searchNodes))) {
            throw Error("The navigation mesh's search could not start");
        }
    }

    // Tries a small box first, as it touches few polygons. A hit must also lie within `reach`: one
    // that is 1.9 m off along both x and z is 2.7 m away, and something nearer may lie just
    // outside the box.
    Spot nearest(Vec3 point, float range) const {
        for (float reach : {std::min(usualMiss, range), range}) {
            Spot spot;
            const Vec3 extent{reach};
            query.findNearestPoly(&point.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
            if (spot.polygon && distance(spot.point, point) <= reach) return spot;
        }
        return {};
    }

    bool seesStraight(Vec3 from, Vec3 to) const {
        const Spot start = nearest(from, usualMiss);
        dtRaycastHit hit{};
        const dtStatus status = query.raycast(start.polygon, &from.x, &to.x, &filter, 0, &hit);
        // Detour leaves `t` below 1 at a wall and makes it huge when the end is reached. Without a
        // start polygon the cast fails, so the corner in question is kept.
        return dtStatusSucceed(status) && hit.t >= 1;
    }

    /// The search goes by the middles of polygons' edges, and can bend where nothing is in the way.
    std::vector<Vec3> straightened(std::span<const Vec3> corners) const {
        std::vector<Vec3> kept;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const bool isEnd = i == 0 || i + 1 == corners.size();
            // Tested from the last corner kept: if A sees C, B is dropped, and C is then judged by
            // whether A sees D.
            if (isEnd || !seesStraight(kept.back(), corners[i + 1])) kept.push_back(corners[i]);
        }
        return kept;
    }

    // Declared before `query`, which points to it and so must be destroyed first.
    DetourMeshPtr mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(Bounds area) : bounds(area) {}
NavMesh::~NavMesh() = default;

void NavMesh::onEnable() {
    shared<CurrentMesh>().mesh = this;
}

NavMesh::Surface& NavMesh::surface() {
    // Later changes to the settings or scenery are not picked up. If baking throws, nothing is
    // stored and the next call tries again.
    if (!surface_) surface_ = std::make_unique<Surface>(*this);
    return *surface_;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, float range) {
    const Surface::Spot spot = surface().nearest(point, range);
    return spot.polygon ? std::optional(spot.point) : std::nullopt;
}

std::vector<Vec3> NavMesh::findRoute(Vec3 from, Vec3 to) {
    const Surface& ground = surface();
    const auto spotNear = [&](Vec3 point) {
        // Far enough to cover the whole bounds from wherever the point lies.
        return ground.nearest(point, distance(point, bounds.centre()) + length(bounds.size()));
    };
    const Surface::Spot start = spotNear(from), end = spotNear(to);

    std::array<dtPolyRef, longestRoute> polygons;
    int polygonCount = 0;
    ground.query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &ground.filter,
                          polygons.data(), &polygonCount, longestRoute);
    if (polygonCount == 0) return {};

    std::array<Vec3, longestRoute> corners;
    int cornerCount = 0;
    ground.query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygonCount,
                                  &corners[0].x, nullptr, nullptr, &cornerCount, longestRoute);
    return ground.straightened(std::span(corners).first(cornerCount));
}

NavMesh* navMesh() {
    NavMesh* mesh = shared<CurrentMesh>().mesh.get();
    return mesh && mesh->running() ? mesh : nullptr;
}

std::optional<Vec3> sampleNavPosition(Vec3 point, float range) {
    NavMesh* mesh = navMesh();
    return mesh ? mesh->nearestPoint(point, range) : std::nullopt;
}

}  // namespace engine
