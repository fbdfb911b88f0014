#include "engine/render/passes/sky.h"

#include <algorithm>
#include <array>

#include "engine/math/pose.h"
#include "engine/math/random.h"

namespace engine::passes {
namespace {

using Facet = std::array<Vec3, 3>;

/// Degrees from the zenith and from the sun, close together where the colour changes fastest.
constexpr std::array<float, 15> domeRings{0,  25, 45, 58,  68,  75,  80, 84,
                                          87, 90, 93, 100, 120, 150, 180};
constexpr std::array<float, 10> sunRings{0, 1.6f, 1.8f, 2.5f, 3.5f, 5, 7, 10, 14, 20};
constexpr float remoteness = 1e5f;  ///< Metres; further than any wall.
constexpr int mostClouds = 40;
constexpr float cloudOpacity = 0.92f;

/// Adds rings of `sectors` vertices around `pole`, at so many degrees from it, and joins them.
void addCap(Mesh& mesh, Vec3 pole, std::span<const float> radii) {
    constexpr std::uint32_t sectors = 28;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Quat tilt = rotationBetween(axis::up, pole);
    for (const float radius : radii) {
        for (std::uint32_t sector = 0; sector < sectors; ++sector) {
            const Vec3 direction = tilt * bearing(90 - radius, 360.0f * sector / sectors);
            mesh.vertices.push_back({direction, axis::up, Color{}.withAlpha(0)});
        }
    }
    for (std::uint32_t a = first; a + sectors < mesh.vertices.size(); ++a) {
        const std::uint32_t b = (a + 1 - first) % sectors == 0 ? a + 1 - sectors : a + 1;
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
                     Vec3{lerp(0.045f, 0.11f, height) * random.range(0.7f, 1.25f)}};
    const int reach = random.range(2, 4);
    for (int place = -reach; place <= reach; ++place) {
        const float size = (1 - 0.6f * std::abs(place) / reach) * random.range(0.6f, 1.25f);
        const Pose puff{
            {place * 0.8f, 0, random.range(-0.4f, 0.4f)}, {}, Vec3{1.05f, 0.85f, 0.9f} * size};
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

void Sky::Backdrop::set(Mesh mesh) {
    mesh_ = std::move(mesh);
    geometry_.setVertices(mesh_.vertices);
}

void Sky::Backdrop::choose(const Sieve& sieve) {
    // Never empty, so that the first glance at the sun does not wait for its shader.
    std::vector<std::uint32_t> indices{0, 0, 0};
    for (auto face = mesh_.indices.begin(); face != mesh_.indices.end(); face += 3) {
        const auto corner = [&](int i) { return mesh_.vertices[face[i]].position; };
        if (sieve.sift(corner(0), corner(1), corner(2)))
            indices.insert(indices.end(), face, face + 3);
    }
    geometry_.setIndices(indices);
}

void Sky::choose(const View& view, const Occlusion& occlusion, const Atmosphere& atmosphere) {
    if (atmosphere.cloudCover != cloudCover_) {
        cloudCover_ = atmosphere.cloudCover;
        Mesh dome;
        addCap(dome, axis::up, domeRings);
        addClouds(dome, cloudCover_);
        dome_.set(std::move(dome));
    }
    if (atmosphere.toSun() != toSun_) {
        toSun_ = atmosphere.toSun();
        Mesh sun;
        addCap(sun, toSun_, sunRings);
        sun_.set(std::move(sun));
    }
    const Sieve sieve{view, occlusion,
                      toMatrix({.position = view.eye.position, .scale = Vec3{remoteness}})};
    dome_.choose(sieve);
    sun_.choose(sieve);
}

void Sky::draw(gpu::Device& device) const {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    glDisable(GL_BLEND);
    domeProgram_.use();
    dome_.draw(device);

    glEnable(GL_BLEND);
    sunProgram_.use();
    sun_.draw(device);
}

}  // namespace engine::passes
