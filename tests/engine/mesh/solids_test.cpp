/*
 * Builds solids and meshes and checks them by geometry. A solid must be closed, which isClosed
 * finds by pairing edges, and must have positive volume, which shows that its faces look outwards.
 * Further tests cover triangulation, the axes of extrusion, mesh normals and bones, and the
 * shading of corners.
 */
#include "engine/mesh/solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/mesh/darkening.h"

namespace engine {
namespace {

const Outline hook{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};  // Concave, of area 4.

/// Whether every edge is met by one that runs the other way.
bool isClosed(const Shape& shape) {
    // Each edge counts +1 in its own direction and -1 in the other, so a to b on one face and b to
    // a on its neighbour leave both at 0, while an open rim leaves 1 and -1. Corners are compared
    // exactly, so faces that meet must share the very same coordinates.
    std::map<std::array<float, 6>, int> balance;
    for (const Face& face : shape.faces) {
        for (int i = 0; i < face.count; ++i) {
            const Vec3 a = face.corners[i], b = face.corners[(i + 1) % face.count];
            ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
            --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(Solids, AreClosedAndFaceOutwards) {
    const std::map<std::string, Shape> solids{
        {"bevelled box", box({1, 2, 3}, 0.1f)},
        {"tapered box", taperedBox({2, 1, 2}, {1, 1}, 0.1f)},
        {"concave extrusion", extrudeSide(hook, 1, 0.1f)},
        {"reversed plan", extrudeUp({hook.rbegin(), hook.rend()}, 1)},
        {"ring", lathe({{1, 0}, {2, 0}, {2, 1}, {1, 0}})},
        {"cone", cone(1, 2)},
        {"ellipsoid", ellipsoid({1, 2, 3})},
        {"rock", rock({1, 1, 2}, 7)},
        {"bent tube", tube({{0, 0, 0}, {0, 1, 0}, {1, 2, 0}}, 0.1f)},
        {"pointed hull",
         loftAlongZ({{{0, 0, 0}, {1, 1}, 0}, {{0, 0, 1}, {2, 1}}, {{0, 0, 2}, {}}})},
        {"reflection", cone(1, 1).moved(2, 0, 0).reflected()}};
    for (const auto& [name, solid] : solids) {
        EXPECT_TRUE(isClosed(solid)) << name;
        // A solid turned inside out is closed as well, so the sign of the volume has to tell them
        // apart.
        EXPECT_GT(solid.volume(), 0) << name;
    }
}

TEST(Solids, AConcaveOutlineIsCoveredWithoutOverlap) {
    float area = 0;
    for (const auto [a, b, c] : triangulate(hook)) {
        // Sizes are added without their signs, so triangles that overlap or stray outside raise
        // the sum above 4 and cannot cancel out.
        area += std::abs(signedArea({hook[a], hook[b], hook[c]}));
    }
    EXPECT_FLOAT_EQ(area, 4);
}

TEST(Solids, ExtrusionsLieAlongTheirAxes) {
    // The first two are centred on the outline's plane, hence 0.5, while the last rises from 0 to
    // 1. Sideways, the outline's x becomes z; upwards, its y does.
    EXPECT_EQ(extrude(hook, 1).bounds().max, Vec3(3, 2, 0.5f));
    EXPECT_EQ(extrudeSide(hook, 1).bounds().max, Vec3(0.5f, 2, 3));
    EXPECT_EQ(extrudeUp(hook, 1).bounds().max, Vec3(3, 1, 2));
}

TEST(Shape, MeshNormalsAgreeWithWindingAndKeepBones) {
    const MeshPtr mesh = box({1, 1, 1}, 0.1f).onBone(3).mesh();
    // Two for each of 6 sides and 12 bevelled edges, and one for each of 8 corners: 12 + 24 + 8 =
    // 44.
    ASSERT_EQ(mesh->triangleCount(), 44u);
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh->vertices[mesh->indices[i + n]]; };
        const Vec3 a = corner(0).position;
        EXPECT_GT(dot(cross(corner(1).position - a, corner(2).position - a), corner(0).normal), 0);
        // The box surrounds the origin, so a normal that points outwards agrees with the corner's
        // own position.
        EXPECT_GT(dot(a, corner(0).normal), 0);
        EXPECT_EQ(corner(0).bone, 3);
    }
}

TEST(Darkening, ShadesTheFootOfAWallAndLeavesOpenFloorAlone) {
    const Shape floor = heightField({8, 8}, 8, 8, [](Vec2) { return 0.0f; });
    const Shape wall = boxBetween({0, 0, -4}, {0.5f, 3, 4});
    const Shape shaded = darkened(floor + wall, {.reach = 1});
    // The floor was added first, so its faces keep their indices in the sum.
    for (std::size_t i = 0; i < floor.faces.size(); ++i) {
        const Vec3 corner = shaded.faces[i].corners[0];
        const float light = shaded.faces[i].colors[0].r;
        if (corner.x < -2) {
            EXPECT_EQ(light, 1);
        } else if (corner.x == 1 && std::abs(corner.z) < 3) {
            EXPECT_LT(light, 1);
        }
    }
}

}  // namespace
}  // namespace engine
