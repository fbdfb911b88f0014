/*
 * Turns scenery triangles into a Detour mesh through Recast's stages, each fed by the one before:
 * columns of cells, open ground with a margin to walls, regions, outlines, polygons and sampled
 * heights. Only the largest connected group of polygons is then flagged for use, and the result is
 * packed for Detour. A stage that fails throws through `require`, and the intermediate objects are
 * freed as their owners leave scope.
 */
#include "engine/nav/nav_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/platform/error.h"

namespace engine {
namespace {

constexpr float cellHeight = 0.1f;  ///< Metres.
constexpr int cornersPerPolygon = DT_VERTS_PER_POLYGON;
// The rest are in cells.
constexpr int smallestRegion = 8 * 8;
// An area: with 0.25 m cells, 400 cells are 25 m². Smaller regions are merged into a neighbour
// where possible, and isolated ones under 64 cells, or 4 m², are dropped.
constexpr int smallestUnmergedRegion = 20 * 20;
constexpr float outlineError = 1.3f;
constexpr int longestEdge = 48;
constexpr float heightSampleSpacing = 8;
constexpr float heightError = 2;

// Recast's objects need their own release functions, which this also calls when a later stage
// throws.
template <class T>
auto owned(T* made, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

void require(bool done, std::string_view stage) {
    if (!done) throw Error("The navigation mesh could not be built: {}", stage);
}

// Rounds to the nearest cell: 0.4 m and 0.42 m both give 4.
int cellsUp(float metres) {
    return static_cast<int>(std::lround(metres / cellHeight));
}

void rasterise(rcContext& context, const NavMesh& settings, rcHeightfield& field) {
    const Bounds& bounds = settings.bounds;
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, settings.cellSize, &width, &depth);
    require(rcCreateHeightfield(&context, field, width, depth, &bounds.min.x, &bounds.max.x,
                                settings.cellSize, cellHeight),
            "no memory for its cells");

    const std::vector<Vec3> corners = physics().sceneryTriangles(bounds, settings.layers);
    // The y of a unit normal is the cosine of its slope. At a limit of 45° it must exceed 0.707,
    // so 30° (0.866) passes, while 60° (0.5) and faces that look down do not.
    const float leastUpward = std::cos(toRadians(settings.slopeLimit));
    const int climb = cellsUp(settings.stepHeight), height = cellsUp(settings.agentHeight);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        const bool walkable = normalized(cross(b - a, c - a)).y > leastUpward;
        // Steep faces go in as well, as unwalkable, so that they still block the space they fill.
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA,
                            field, climb);
    }
    // This filter can make spans walkable again, so it has to run before the two that rule spans
    // out.
    rcFilterLowHangingWalkableObstacles(&context, climb, field);
    rcFilterLedgeSpans(&context, height, climb, field);
    rcFilterWalkableLowHeightSpans(&context, height, field);
}

void findOpenGround(rcContext& context, const NavMesh& settings, rcCompactHeightfield& ground) {
    const auto field = owned(rcAllocHeightfield(), rcFreeHeightField);
    rasterise(context, settings, *field);
    // Rounded up so that the margin is no less than the radius: 0.6 m over 0.25 m cells is 2.4,
    // hence 3.
    const int margin = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    require(rcBuildCompactHeightfield(&context, cellsUp(settings.agentHeight),
                                      cellsUp(settings.stepHeight), *field, ground) &&
                rcErodeWalkableArea(&context, margin, ground) &&
                rcBuildDistanceField(&context, ground) &&
                rcBuildRegions(&context, ground, 0, smallestRegion, smallestUnmergedRegion),
            "its ground could not be divided");
}

/// A polygon's corner numbers, followed by its neighbours' across each edge.
const unsigned short* polygonOf(const rcPolyMesh& mesh, int index) {
    // Each polygon takes 2 * nvp entries, so with nvp at 6, polygon 3 starts at entry 36.
    return &mesh.polys[index * 2 * mesh.nvp];
}

// In square cells seen from above, which is enough to compare stretches. A fan of triangles from
// corner 0 covers the convex polygon: a 4 by 4 square gives 8 + 8 = 16.
float areaOf(const rcPolyMesh& mesh, int index) {
    const unsigned short* polygon = polygonOf(mesh, index);
    const auto corner = [&](int i) {
        return Vec3{mesh.verts[polygon[i] * 3], 0, mesh.verts[polygon[i] * 3 + 2]};
    };
    float area = 0;
    for (int i = 2; i < mesh.nvp && polygon[i] != RC_MESH_NULL_IDX; ++i) {
        area += length(cross(corner(i - 1) - corner(0), corner(i) - corner(0))) / 2;
    }
    return area;
}

/// Flags the polygons of the largest connected stretch; Detour's queries pass over the rest.
void flagMainland(rcPolyMesh& mesh) {
    std::vector<bool> seen(mesh.npolys);
    std::vector<int> mainland;
    float mainlandArea = 0;
    for (int first = 0; first < mesh.npolys; ++first) {
        if (seen[first]) continue;
        seen[first] = true;
        std::vector<int> stretch{first};
        float area = 0;
        // `stretch` is both queue and result. It grows while it is walked, hence the index:
        // `push_back` may move its elements.
        for (std::size_t i = 0; i < stretch.size(); ++i) {
            area += areaOf(mesh, stretch[i]);
            for (int edge = 0; edge < mesh.nvp; ++edge) {
                const int neighbour = polygonOf(mesh, stretch[i])[mesh.nvp + edge];
                // An edge without a neighbour holds RC_MESH_NULL_IDX, which is too large for a
                // polygon number and so is skipped here.
                if (neighbour >= mesh.npolys || seen[neighbour]) continue;
                seen[neighbour] = true;
                stretch.push_back(neighbour);
            }
        }
        // On a tie, the stretch found first stays.
        if (area <= mainlandArea) continue;
        mainlandArea = area;
        mainland = std::move(stretch);
    }
    for (int index : mainland) mesh.flags[index] = 1;
}

DetourMeshPtr toDetour(const NavMesh& settings, const rcPolyMesh& mesh,
                       const rcPolyMeshDetail& detail) {
    // Corners stay in cell units; `cs`, `ch` and `bmin` let Detour place them in the world.
    dtNavMeshCreateParams params{.verts = mesh.verts,
                                 .vertCount = mesh.nverts,
                                 .polys = mesh.polys,
                                 .polyFlags = mesh.flags,
                                 .polyAreas = mesh.areas,
                                 .polyCount = mesh.npolys,
                                 .nvp = mesh.nvp,
                                 .detailMeshes = detail.meshes,
                                 .detailVerts = detail.verts,
                                 .detailVertsCount = detail.nverts,
                                 .detailTris = detail.tris,
                                 .detailTriCount = detail.ntris,
                                 .bmin = {mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]},
                                 .bmax = {mesh.bmax[0], mesh.bmax[1], mesh.bmax[2]},
                                 .walkableHeight = settings.agentHeight,
                                 .walkableRadius = settings.agentRadius,
                                 .walkableClimb = settings.stepHeight,
                                 .cs = mesh.cs,
                                 .ch = mesh.ch,
                                 .buildBvTree = true};
    unsigned char* data = nullptr;
    int size = 0;
    DetourMeshPtr result(dtAllocNavMesh());
    require(dtCreateNavMeshData(&params, &data, &size), "it has too many polygons");
    // The mesh owns the data only once it has taken it.
    const bool taken = dtStatusSucceed(result->init(data, size, DT_TILE_FREE_DATA));
    // Has to come before `require`, which throws.
    if (!taken) dtFree(data);
    require(taken, "its polygons could not be taken in");
    return result;
}

}  // namespace

void FreeDetourMesh::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

DetourMeshPtr bakeNavMesh(const NavMesh& settings) {
    require(!settings.bounds.empty(), "it has no bounds");
    rcContext context(false);
    const auto ground = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    findOpenGround(context, settings, *ground);

    const auto outlines = owned(rcAllocContourSet(), rcFreeContourSet);
    const auto mesh = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Recast can succeed without making a single polygon, so their count is tested too.
    require(rcBuildContours(&context, *ground, outlineError, longestEdge, *outlines) &&
                rcBuildPolyMesh(&context, *outlines, cornersPerPolygon, *mesh) && mesh->npolys > 0,
            "there is no walkable ground in its bounds");
    require(rcBuildPolyMeshDetail(&context, *mesh, *ground, heightSampleSpacing * settings.cellSize,
                                  heightError * cellHeight, *detail),
            "its heights could not be sampled");
    // Has to precede `toDetour`, which copies the flags into Detour's data.
    flagMainland(*mesh);
    return toDetour(settings, *mesh, *detail);
}

}  // namespace engine
