/*
 * Paints lightmaps out of noise and defines them as resources under the paths that the game asks
 * for. Each set is one recipe of colour and noise levels, and each slot of a set is one tile of a
 * pattern that spans the whole grid of slots.
 */
#include "content/places/lightmap_sets.h"

#include "content/models/palette.h"
#include "engine/render/environment.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "game/level/lightmaps.h"

namespace content {

using namespace engine;

namespace {

/// Soft patches of one colour.
struct Dapple {
    Color color;
    float patches;  ///< Across the lit area.
    float from;     ///< The level of noise at which a patch begins,
    float to;       ///< and at which it has its full colour.
};

// The order matters: the entry at index 0 becomes set 1.
constexpr std::array<Dapple, lightmapSetCount> sets{{
    {lerp(palette::shadow, Color{}, 0.4f), 7, 0.46f, 0.6f},
    {lerp(palette::soot, Color{}, 0.35f), 24, 0.47f, 0.72f},
}};

TexturePtr tileOf(const Dapple& dapple, int slot) {
    constexpr int width = 48, height = 96;
    constexpr Vec2 whole{width * Environment::lightmapColumns, height * Environment::lightmapRows};
    const Vec2 corner{slot % Environment::lightmapColumns * width,
                      slot / Environment::lightmapColumns * height};
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measured across the whole grid, not the tile, so that the pattern runs on from one
            // tile to the next without a seam.
            const Vec2 at = (corner + Vec2{x, y}) / whole * dapple.patches;
            // A quarter of finer noise, three times as dense, roughens the outlines of the
            // patches.
            const float noise =
                lerp(perlinNoise(at.x, at.y), perlinNoise(3 * at.x, 3 * at.y), 0.25f);
            image.at(x, y) =
                toPixel(lerp(Color{}, dapple.color, smoothStep(dapple.from, dapple.to, noise)));
        }
    }
    return makeTexture(std::move(image));
}

}  // namespace

void defineLightmapSets() {
    for (int set = 0; set < lightmapSetCount; ++set) {
        for (int slot = 0; slot < std::ssize(Environment::Lightmaps{}); ++slot) {
            // Paths count sets from 1, the array from 0. The set and slot are captured by value,
            // so the function does not depend on the loop variables outliving the loop.
            resources().define<TexturePtr>(game::lightmapPath(set + 1, slot),
                                           [=] { return tileOf(sets[set], slot); });
        }
    }
}

}  // namespace content
