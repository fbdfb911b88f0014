/*
 * Paints the sprites from formulas into one texture, a row of square cells, the first time a
 * material is asked for. A painter maps a polar point to a colour, atlas() runs each one over its
 * own cell, and regionOf() finds that cell again from the value of the enum. Both materials use
 * this texture and differ only in shading. The painters mostly stay white or grey, so that a
 * particle's own colour can tint them.
 */
#include "content/models/effects/sprites.h"

#include <array>
#include <bit>
#include <cmath>

#include "engine/render/texture.h"

namespace content::effects {

using namespace engine;

namespace {

constexpr int cellSize = 64;  // Pixels.

/// A point of a sprite: 0 at its centre, and a radius of 1 at its edge.
struct Polar {
    // Reaches about 1.41 in a cell's corners, so a painter has to fade out by 1 or its picture is
    // cut off at the cell's border.
    float radius;
    float angle;  ///< Radians, 0..2π.
};

Color grey(float brightness, float alpha) {
    return {brightness, brightness, brightness, alpha};
}

/// 1 inside `edge`, fading to 0 over `softness` beyond it.
float inside(float radius, float edge, float softness = 0.06f) {
    return 1 - smoothStep(edge, edge + softness, radius);
}

/// The radius at which a regular polygon through the point would have its sides.
float polygonRadius(Polar point, int sides) {
    // Half-way along a side the cosine is 1, and at a corner it is least. For a triangle it is 0.5
    // there, so sides at 0.42 put the corners at 0.84.
    const float sector = 2 * pi / static_cast<float>(sides);
    return point.radius * std::cos(repeat(point.angle, sector) - sector / 2);
}

/// 1 on each of `count` rays, 0 half-way between them.
float rays(Polar point, int count) {
    return 1 - pingPong(point.angle * static_cast<float>(count) / pi, 1);
}

// Samples the noise around a circle, so that the value at 2π meets the one at 0 and the outline
// has no seam.
float ragged(Polar point) {
    return perlinNoise(3 + 2.5f * std::cos(point.angle), 7 + 2.5f * std::sin(point.angle));
}

Color glow(Polar point) {
    return grey(1, inside(point.radius, 0.1f, 0.85f));
}

/// A heap of faceted balls, each lighter at its heart than at its rim.
Color puff(Polar point) {
    struct Ball {
        Vec2 centre;
        float radius;
    };
    constexpr Ball frontToBack[] = {{{0.08f, -0.06f}, 0.48f}, {{-0.44f, -0.24f}, 0.36f},
                                    {{0.42f, 0.34f}, 0.34f},  {{-0.24f, 0.4f}, 0.4f},
                                    {{0.02f, -0.56f}, 0.3f},  {{0.54f, -0.26f}, 0.28f}};
    const Vec2 at = Vec2{std::cos(point.angle), std::sin(point.angle)} * point.radius;
    float brightness = 0, cover = 0;
    // Blends from front to back: a ball gets only the share that those before it left uncovered,
    // so the order of the array decides what overlaps what.
    for (const auto& [centre, radius] : frontToBack) {
        const Vec2 offset = at - centre;
        // atan2 gives -π..π, and adding π moves it to the range that Polar expects.
        const float out = polygonRadius({length(offset), std::atan2(offset.y, offset.x) + pi}, 7);
        const float share = (1 - cover) * inside(out, radius - 0.03f, 0.08f);
        brightness += share * lerp(1.0f, 0.8f, out / radius) * lerp(1.0f, 0.8f, length(centre));
        cover += share;
    }
    // Dividing by the cover undoes the weighting, so that soft edges are not darkened twice. The
    // fallback avoids 0 / 0 where no ball reaches.
    return grey(cover > 0 ? brightness / cover : 0.7f, cover);
}

Color flame(Polar point) {
    // The puff's brightness serves as heat. Blue falls with its square, so cooling turns yellow
    // before orange: a heat of 0.5 gives a green of 0.75 and a blue of about 0.36.
    const Color heap = puff(point);
    const float heat = inverseLerp(0.62f, 0.95f, heap.r);
    return {1, lerp(0.5f, 1.0f, heat), lerp(0.15f, 1.0f, heat * heat), heap.a};
}

// Five long rays reach 0.92, with short ones of 0.46 between them. Half a turn puts the second set
// exactly half-way only because five is odd.
Color star(Polar point) {
    const float reach = 0.26f + 0.66f * std::pow(rays(point, 5), 3.0f) +
                        0.2f * std::pow(rays({0, point.angle + pi}, 5), 4.0f);
    const float heat = 1 - smoothStep(0.15f, 0.8f, point.radius);
    return {1, lerp(0.7f, 1.0f, heat), lerp(0.25f, 1.0f, heat * heat), inside(point.radius, reach)};
}

Color ring(Polar point) {
    return grey(1, smoothStep(0.5f, 0.86f, point.radius) * inside(point.radius, 0.86f, 0.1f));
}

Color chip(Polar point) {
    return grey(point.angle < pi ? 1 : 0.7f, inside(polygonRadius(point, 3), 0.42f));
}

// The core is nearly black, while the ragged rim stays white at an alpha of 0.45 and so takes the
// colour of the particle.
Color hole(Polar point) {
    const float core = inside(point.radius, 0.26f, 0.1f);
    return grey(1 - 0.8f * core,
                std::max(core, 0.45f * inside(point.radius, 0.3f + 0.6f * ragged(point))));
}

Color scorch(Polar point) {
    return grey(1, inside(point.radius, 0.15f + 0.5f * ragged(point), 0.35f));
}

Color drop(Polar point) {
    return grey(1, inside(point.radius, 0.7f, 0.2f));
}

// The order must match the enum Sprite, because regionOf() turns the enum's value straight into a
// cell.
constexpr std::array painters{glow, puff, flame, star, ring, chip, hole, scorch, drop};
/// A power of two, like every texture that the renderer has a shader ready for.
constexpr std::size_t cellCount = std::bit_ceil(painters.size());

TexturePtr atlas() {
    static const TexturePtr texture = [] {
        Image image(cellSize * cellCount, cellSize);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < cellSize * std::ssize(painters); ++x) {
                // Adding 0.5 samples the middle of a pixel, so the cell runs evenly from -0.984 to
                // 0.984.
                const Vec2 point = (Vec2{x % cellSize, y} + 0.5f) * (2.0f / cellSize) - 1.0f;
                image.at(x, y) = toPixel(
                    painters[x / cellSize]({length(point), std::atan2(point.y, point.x) + pi}));
            }
        }
        return makeTexture(std::move(image));
    }();
    return texture;
}

}  // namespace

// Nine painters round up to 16 cells, so `puff`, with the value 1, covers 0.0625 to 0.125 across
// the texture.
Rect regionOf(Sprite sprite) {
    const float width = 1.0f / cellCount;
    const float left = static_cast<float>(sprite) * width;
    return {{left, 0}, {left + width, 1}};
}

Material matter() {
    return {.blend = Blend::alpha, .texture = atlas()};
}

Material radiance() {
    return {.shading = Shading::emissive, .blend = Blend::alpha, .texture = atlas()};
}

}  // namespace content::effects
