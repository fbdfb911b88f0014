#include "engine/render/passes/sky.h"

#include <algorithm>
#include <array>

#include "engine/math/pose.h"
#include "engine/math/random.h"

namespace engine::passes {
namespace {

using Facet = std::array<Vec3, 3>;

constexpr int mostClouds = 30;
constexpr float cloudOpacity = 0.92f;

Vec3 bearing(float elevation, float heading) {
    return euler(-elevation, heading, 0) * axis::forward;
}

void addDome(Mesh& mesh) {
    // Close together near the horizon, where the colour changes fastest.
    constexpr std::array elevations{-90.f, -30.f, 0.f,  3.f,  6.f,  10.f,
                                    15.f,  22.f,  32.f, 45.f, 65.f, 90.f};
    constexpr std::uint32_t sectors = 24;
    for (const float elevation : elevations) {
        for (std::uint32_t sector = 0; sector < sectors; ++sector) {
            const Vec3 direction = bearing(elevation, 360.0f * sector / sectors);
            mesh.vertices.push_back({direction, axis::up, Color{}.withAlpha(0)});
        }
    }
    for (std::uint32_t a = 0; a + sectors < mesh.vertices.size(); ++a) {
        const std::uint32_t b = a - a % sectors + (a + 1) % sectors;
        mesh.indices.insert(mesh.indices.end(), {a, a + sectors, b + sectors, a, b + sectors, b});
    }
}

/// A lumpy dome with a flat base, of unit size before it is placed.
void addPuff(std::vector<Facet>& facets, const Pose& pose, Random& random) {
    constexpr int sides = 7;
    constexpr std::array<Vec2, 5> profile{
        {{0, -0.12f}, {0.8f, -0.1f}, {1, 0.25f}, {0.66f, 0.78f}, {0, 1}}};  // Radius, height.
    std::array<std::array<Vec3, sides>, profile.size()> rings;
    for (std::size_t ring = 0; ring < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const float radius = profile[ring].x * random.range(0.9f, 1.1f);
            const Vec3 outwards = bearing(0, 360.0f * (side + 0.5f * ring) / sides);
            rings[ring][side] = pose.toWorld(outwards * radius + axis::up * profile[ring].y);
        }
    }
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        const auto& below = rings[ring];
        const auto& above = rings[ring + 1];
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            facets.push_back({below[side], below[next], above[side]});
            facets.push_back({below[next], above[next], above[side]});
        }
    }
}

/// A row of puffs, tallest in the middle. Clouds near the horizon are far away, and so small.
void addCloud(std::vector<Facet>& facets, float heading, Random& random) {
    const float height = random.value() * random.value();
    const Pose cloud{bearing(lerp(7, 42, height), heading),
                     euler(0, heading + random.range(-25.0f, 25.0f), 0),
                     Vec3{lerp(0.04f, 0.085f, height) * random.range(0.7f, 1.25f)}};
    const int reach = random.range(1, 3);
    for (int place = -reach; place <= reach; ++place) {
        const float size = (1 - 0.55f * std::abs(place) / reach) * random.range(0.75f, 1.15f);
        const Pose puff{
            {place * 0.95f, 0, random.range(-0.4f, 0.4f)}, {}, Vec3{1.25f, 0.72f, 0.9f} * size};
        addPuff(facets, cloud * puff, random);
    }
}

/// The eye never moves against the sky, so hidden sides are dropped and the rest sorted just once.
void addClouds(Mesh& mesh, float cover) {
    constexpr float goldenAngle = 137.5f;  // Spreads any number of them evenly.
    Random random{11};
    std::vector<Facet> facets;
    for (int i = 0; i < roundToInt(clamp01(cover) * mostClouds); ++i) {
        addCloud(facets, i * goldenAngle, random);
    }
    std::ranges::sort(facets, std::greater{},
                      [](const Facet& facet) { return length(facet[0] + facet[1] + facet[2]); });
    for (const Facet& facet : facets) {
        const Vec3 normal = cross(facet[1] - facet[0], facet[2] - facet[0]);
        if (dot(normal, facet[0]) >= 0) continue;
        for (const Vec3& corner : facet) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({corner, normalize(normal), Color{}.withAlpha(cloudOpacity)});
        }
    }
}

}  // namespace

void Sky::draw(float cloudCover, gpu::Device& device) {
    if (cloudCover != cloudCover_) {
        cloudCover_ = cloudCover;
        Mesh mesh;
        addDome(mesh);
        addClouds(mesh, cloudCover);
        geometry_.set(mesh);
    }
    program_.use();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    device.draw(geometry_);
}

}  // namespace engine::passes
