#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// Where agents can walk: the largest connected stretch of the scenery within `bounds`, so never a
/// roof or the inside of a wall. It is built when it is first asked; a scene has at most one.
class NavMesh : public Component {
public:
    Bounds bounds;  ///< In the world.
    LayerMask layers = LayerMask::all();
    float agentRadius = 0.5f;  ///< Metres kept from walls.
    float agentHeight = 2;     ///< Metres of head room.
    float stepHeight = 0.4f;   ///< Metres.
    float slopeLimit = 45;     ///< Degrees.
    float cellSize = 0.25f;    ///< Metres; building takes four times as long at half the size.

    explicit NavMesh(Bounds area = {});
    ~NavMesh() override;

    void onEnable() override;

    /// The nearest walkable point within `range`.
    std::optional<Vec3> nearestPoint(Vec3 point, float range);
    /// The corners of the shortest way, ending as near to `to` as it can; empty if there is none.
    std::vector<Vec3> findRoute(Vec3 from, Vec3 to);

private:
    struct Surface;
    Surface& surface();

    std::unique_ptr<Surface> surface_;
};

/// The scene's running navigation mesh, or null.
NavMesh* navMesh();

/// The nearest point of the scene's navigation mesh within `range`, if there is one.
std::optional<Vec3> sampleNavPosition(Vec3 point, float range);

}  // namespace engine
