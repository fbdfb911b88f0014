/*
 * Paints a terrain's ground into a square image of fixed resolution. The constructor lays down
 * land, aprons, patches and roads in that order, each over the last, and callers may then add
 * firelight and shade. After the land, painting goes through `forPixels`, which finds the pixels
 * of a region, and `blend`, which mixes a colour into one of them. `mottle_` is filled along with
 * the land and roughens the edges of what follows. Shade is gathered apart in `shade_` and
 * multiplied in by `texture`.
 */
#include "content/places/ground_paint.h"

#include <algorithm>
#include <cmath>

#include "content/models/palette.h"
#include "content/places/layout_values.h"
#include "engine/math/random.h"

namespace content {

using namespace engine;

namespace {

constexpr int resolution = 1024;
constexpr int landResolution = 256;  ///< Broad drifts need no more, and are costly to work out.
constexpr int mottleResolution = 128;
constexpr float wheelOffset = 0.95f;  ///< Metres from the middle of a road to each rut.

Rect around(Vec2 centre, float reach) {
    return {centre - reach, centre + reach};
}

/// A small square of soft noise that tiles, row after row.
std::vector<float> mottleTile() {
    std::vector<float> tile;
    Random grain;
    for (int y = 0; y < mottleResolution; ++y) {
        for (int x = 0; x < mottleResolution; ++x) {
            // Mirroring about the middle is what lets the noise tile: column 127 is 63 from the
            // middle and column 0 of the next tile is 64, so it runs on across the seam.
            const Vec2 mirrored = glm::abs(Vec2{x, y} - mottleResolution / 2.0f);
            tile.push_back(perlinNoise(mirrored.x * 0.11f, mirrored.y * 0.15f) - 0.5f +
                           grain.range(-0.12f, 0.12f));
        }
    }
    return tile;
}

}  // namespace

// The region is cut to the picture, so one that lies well outside gives no visits. Both ends are
// whole pixels and inclusive, so a visited centre may fall just outside the region: with pixels of
// 0.5 m, a region from 10 m to 11 m covers pixels 20 to 22, and the centre of 22 is at 11.25 m.
// Visitors need a fall-off of their own.
template <class Visit>
void GroundPaint::forPixels(const Rect& region, Visit visit) const {
    const Vec2 pixel = area_.size() / float(resolution);
    const glm::ivec2 first = glm::max(glm::ivec2((region.min - area_.min) / pixel), 0);
    const glm::ivec2 last = glm::min(glm::ivec2((region.max - area_.min) / pixel), resolution - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            visit(area_.min + (Vec2{x, y} + 0.5f) * pixel, std::size_t(y * resolution + x));
        }
    }
}

GroundPaint::GroundPaint(const Terrain& terrain, const DataNode& data)
    : area_(terrain.area()),
      tones_{readColor(data["colors"][0]), readColor(data["colors"][1]),
             readColor(data["colors"][2])},
      image_(resolution, resolution),
      mottle_(resolution * resolution),
      shade_(resolution * resolution) {
    // This must come first, as it overwrites the whole image and fills the `mottle_` that the
    // others read.
    paintLand();
    for (const Terrain::Apron& apron : terrain.aprons()) paintApron(apron);
    for (const DataNode& patch : data["patches"].itemsOrNone()) paintPatch(patch);
    for (const Terrain::Road& road : terrain.roads()) paintRoad(road);
}

Color GroundPaint::landColor(Vec2 point) const {
    const float drift =
        0.65f * perlinNoise(point.x / 37 + 9, point.y / 29 + 33) +
        0.35f * perlinNoise((point.x + point.y) / 15 + 50, (point.x - point.y) / 6 + 50);
    // The first tone is pure up to a drift of 0.33, the second from 0.47 to 0.54 and the third
    // from 0.62. A drift of 0.40 gives equal parts of the first two.
    return lerp(lerp(tones_[0], tones_[1], smoothStep(0.33f, 0.47f, drift)), tones_[2],
                smoothStep(0.54f, 0.62f, drift));
}

void GroundPaint::blend(std::size_t index, Color color, float share) {
    if (share <= 0) return;
    Pixel& pixel = image_.data()[index];
    pixel = toPixel(lerp(toColor(pixel), color, share));
}

void GroundPaint::paintLand() {
    Image land(landResolution, landResolution);
    for (int y = 0; y < landResolution; ++y) {
        for (int x = 0; x < landResolution; ++x) {
            land.at(x, y) =
                toPixel(landColor(area_.at((Vec2{x, y} + 0.5f) / float(landResolution))));
        }
    }
    const std::vector<float> tile = mottleTile();

    for (int y = 0; y < resolution; ++y) {
        for (int x = 0; x < resolution; ++x) {
            const float mottle =
                tile[y % mottleResolution * mottleResolution + x % mottleResolution];
            mottle_[y * resolution + x] = mottle;
            image_.at(x, y) =
                toPixel(land.sample((x + 0.5f) / resolution, (y + 0.5f) / resolution));
        }
    }
}

void GroundPaint::paintPatch(const DataNode& patch) {
    patch.allowOnly({"at", "radius", "color", "strength"});
    const Vec2 centre = patch["at"].vec2();
    const float radius = patch["radius"].numberIn(0.5f, 100),
                strength = patch["strength"].numberInOr(0, 1, 0.6f);
    const Color color = readColor(patch["color"]);
    // A mottle of -0.5 takes 0.2 off `out`, so paint can reach 1.2 radii. With a radius of 10 m, a
    // pixel at 11 m with a mottle of -0.4 gets 1.1 - 0.16 = 0.94 and is still faintly painted.
    forPixels(around(centre, radius * 1.2f), [&](Vec2 point, std::size_t index) {
        const float out = distance(point, centre) / radius + 0.4f * mottle_[index];
        blend(index, color, strength * smoothStep(1, 0.55f, out));
    });
}

void GroundPaint::paintRoad(const Terrain::Road& road) {
    const float half = road.width / 2, verge = half + 1.5f;
    // The nearest distance over all legs is found before anything is blended; going leg by leg
    // would paint the overlap at each bend twice. `verge` also marks a pixel as untouched, which
    // works because only smaller distances are ever stored.
    std::vector<float> offsets(mottle_.size(), verge);
    std::vector<std::size_t> touched;
    for (std::size_t i = 1; i < road.line.size(); ++i) {
        const Vec2 from = road.line[i - 1], to = road.line[i];
        forPixels({glm::min(from, to) - verge, glm::max(from, to) + verge},
                  [&](Vec2 point, std::size_t index) {
                      const float offset = distanceToSegment(point, from, to);
                      if (offset >= offsets[index]) return;
                      if (offsets[index] == verge) touched.push_back(index);
                      offsets[index] = offset;
                  });
    }
    const bool driven = road.width >= 4;
    for (std::size_t index : touched) {
        const float offset = offsets[index], mottle = mottle_[index];
        blend(index, road.color, 0.62f * smoothStep(half + 0.6f, half - 0.8f, offset + 2 * mottle));
        if (!driven) continue;
        // `offset` has no sign, so this one band, from 0.5 m to 1.4 m out, gives a rut on both
        // sides.
        const float rut = smoothStep(0.45f, 0.1f, std::abs(offset - wheelOffset));
        blend(index, road.color.shaded(0.82f), rut * (0.6f + mottle));
    }
}

void GroundPaint::paintApron(const Terrain::Apron& apron) {
    constexpr float slabWidth = 4, joint = 0.26f;
    forPixels(apron.area, [&](Vec2 point, std::size_t index) {
        const Vec2 local = point - apron.area.min, slab = glm::floor(local / slabWidth);
        const Vec2 within = local - slab * slabWidth,
                   toEdge = glm::min(local, apron.area.max - point);
        // Each slab gets a steady tone from its own place in the grid: slab (1, 2) gives 0.74 +
        // 0.61 = 1.35, which wraps to 0.35 and a tone of about 0.98.
        const float tone =
            std::min(within.x, within.y) < joint
                ? 0.86f
                : lerp(0.95f, 1.04f, repeat(slab.x * slab.y * 0.37f + slab.x * 0.61f, 1));
        const float swept = smoothStep(-0.5f, 1, std::min(toEdge.x, toEdge.y) + 3 * mottle_[index]);
        blend(index, apron.color.shaded(tone), swept * 0.9f);
    });
}

void GroundPaint::lightAround(Vec2 centre, float reach) {
    constexpr Color firelight = lerp(palette::lamp, palette::hazardYellow, 0.45f);
    forPixels(around(centre, reach), [&](Vec2 point, std::size_t index) {
        // This goes into the image itself, so overlapping fires add up, unlike shade.
        blend(index, firelight, 0.8f * smoothStep(reach, 0, distance(point, centre)));
    });
}

void GroundPaint::shadeAround(Vec2 centre, Vec2 size, Vec2 across, float reach) {
    const Vec2 along{-across.y, across.x};
    // Half the upright box that encloses the turned footprint, widened by `reach`.
    const Vec2 extent = (glm::abs(across) * size.x + glm::abs(along) * size.y) / 2.0f + reach;
    forPixels({centre - extent, centre + extent}, [&](Vec2 point, std::size_t index) {
        const Vec2 local{dot(point - centre, across), dot(point - centre, along)};
        const float near =
            inverseLerp(reach, 0, length(glm::max(glm::abs(local) - size / 2.0f, 0.0f)));
        // Taking the larger value keeps overlapping footprints from darkening twice, in whatever
        // order they come. Squaring gathers the shade at the foot: halfway out it is 0.25.
        shade_[index] = std::max(shade_[index], near * near);
    });
}

TexturePtr GroundPaint::texture() const {
    constexpr Color deepest = lerp(Color{}, palette::shadow, 0.42f);
    // Working on a copy leaves `image_` unshaded, so a later call does not apply the shade again.
    Image image = image_;
    for (std::size_t i = 0; i < shade_.size(); ++i) {
        const Color light = lerp(Color{}, deepest, shade_[i]).shaded(1 + 0.09f * mottle_[i]);
        image.data()[i] = toPixel(toColor(image.data()[i]) * light);
    }
    return makeTexture(std::move(image));
}

}  // namespace content
