/*
 * Describes the animals as measurements, coat colours and added shapes such as horns, ears, manes
 * and tails. Small helpers build those shapes, and one function per species puts them into an
 * `Anatomy`. A table indexed by the `Species` value leads `nameOf` and `anatomyOf` to the right
 * row, so its order must match the enumeration. Nothing is cached here: an anatomy is built again
 * at each call, and `modelOf` keeps the result.
 */
#include "content/models/animals/species.h"

#include <cmath>

#include "content/models/palette.h"
#include "engine/mesh/solids.h"

namespace content::animals {

using namespace engine;
using namespace palette;

namespace {

/// A pair of horns or tusks that leave `root` leaning `lean` degrees forward, and curl back by
/// `curl` degrees on their way to the tip.
Shape horns(Vec3 root, float length, float radius, float lean, float curl, float spread) {
    // The line gets seven points and as many radii, since the tube needs one radius for each
    // point.
    constexpr int segments = 6;
    Polyline line{root};
    std::vector<float> radii{radius};
    for (int i = 1; i <= segments; ++i) {
        const float share = static_cast<float>(i) / segments;
        // The angle runs from near `lean` to `lean - curl` at the tip, so a negative `curl` bends
        // the horn forward again. `spread` pushes the direction sideways and is the same along the
        // whole horn.
        const Vec3 way = euler(lean - curl * share, 0, 0) * axis::up + axis::right * spread;
        // Normalizing keeps each step at a sixth of `length`, so `spread` and `curl` change the
        // shape but not the length along the horn.
        line.push_back(line.back() + normalized(way) * length / float{segments});
        // The square keeps the horn thick for long and thins it late: 78% of `radius` halfway, 12%
        // at the tip.
        radii.push_back(radius * (1 - 0.88f * share * share));
    }
    return taperedTube(line, radii, 4).mirrored();
}

/// A pair, each `size` wide and long, `splay` degrees from upright.
Shape ears(Vec3 root, Vec2 size, float splay, Color color) {
    // The ellipsoid takes half sizes, hence the divisions by two. The inner side is darkened after
    // the whole ear is painted, or the coat colour would cover it, and before the ear is turned,
    // while its front still looks forward. Mirroring comes last, so that the second ear gets the
    // same tilt and offset on the other side.
    return ellipsoid({size.x / 2, size.y / 2, size.x / 5}, 6)
        .standing()
        .painted(color)
        .paintedFacing(axis::forward, color.shaded(0.6f), 30)
        .turned(-20, 0, -splay)
        .moved(root)
        .mirrored();
}

/// A tail that ends in a dark brush, `brush` metres thick.
Shape tailOf(const Polyline& line, float radius, Color color, float brush) {
    // `line` needs at least two points, because the last two give the direction of the brush.
    const Vec3 tip = line.back();
    const Vec3 way = normalized(tip - line[line.size() - 2]) * brush;
    // The tuft starts inside the tail at the tail's own radius, so no step shows. With a `brush`
    // of 0.05 it begins 0.05 before the tip, is thickest 0.075 beyond it and ends 0.25 beyond it.
    const Shape tuft =
        taperedTube({tip - way, tip + way * 1.5f, tip + way * 5.0f}, {radius, brush, brush / 5}, 5);
    return tube(line, radius, 4).painted(color) + tuft.painted(hair);
}

/// A ridge of bristles that lean back.
Shape crest(Vec3 from, Vec3 to, float height, int count) {
    Shape ridge;
    const float width = distance(from, to) / count;
    for (int i = 0; i < count; ++i) {
        // Taking the middle of each of `count` equal stretches keeps the cones half a stretch away
        // from both ends.
        const float share = (i + 0.5f) / count;
        // The sine makes the ridge highest in the middle. With 8 cones and a `height` of 0.2, the
        // outermost are about 0.136 high and the middle two about 0.198. The cones are made narrow
        // and tilted before they are moved, so that this happens about their own origin and not
        // about that of the body.
        ridge += cone(width, height * (0.6f + 0.4f * std::sin(pi * share)), 4)
                     .scaled({0.5f, 1, 1})
                     .turned(-20, 0, 0)
                     .moved(lerp(from, to, share));
    }
    return ridge.painted(hair);
}

// The horns lie 62 degrees back at the root and, with a curl of -60, straighten to 2 degrees from
// upright at the tip.
Anatomy gazelle() {
    return {.length = 0.66f,
            .chest = {0.8f, {0.3f, 0.38f}},
            .waist = {0.82f, {0.28f, 0.31f}},
            .rump = {0.85f, {0.28f, 0.32f}},
            .legWidth = 0.042f,
            .neck = {0, 0.44f, 0.22f},
            .throat = {0.18f, 0.24f},
            .skull = {0.14f, 0.15f, 0.24f},
            .muzzle = {0.065f, 0.065f},
            .headPitch = 22,
            .coat = {copper, darkWood, whitewash, copper, copper, whitewash},
            .onHead = horns({0.03f, 0.05f, 0.04f}, 0.36f, 0.022f, -62, -60, 0.2f).painted(hair) +
                      ears({0.05f, 0.04f, -0.02f}, {0.07f, 0.18f}, 58, ochre),
            .tail = tailOf({{}, {0, 0.02f, -0.08f}}, 0.018f, whitewash, 0.03f)};
}

// The horns leave the head upright and curl by 175 degrees, so they sweep back in an arc until the
// tips point almost straight down. The beard is a cone turned nearly upside down.
Anatomy ibex() {
    const Shape beard = cone(0.045f, 0.2f, 4).turned(155, 0, 0).moved(0, -0.07f, 0.15f);
    return {.length = 0.74f,
            .chest = {0.74f, {0.4f, 0.5f}},
            .waist = {0.74f, {0.41f, 0.44f}},
            .rump = {0.77f, {0.36f, 0.39f}},
            .legWidth = 0.062f,
            .neck = {0, 0.32f, 0.25f},
            .throat = {0.27f, 0.36f},
            .skull = {0.17f, 0.19f, 0.27f},
            .muzzle = {0.085f, 0.085f},
            .headPitch = 28,
            .coat = {wood, darkWood, canvas, darkWood, wood, paleWood},
            .onHead = horns({0.04f, 0.06f, 0.05f}, 1, 0.055f, 0, 175, 0.2f).painted(leather) +
                      ears({0.07f, 0.03f, -0.02f}, {0.06f, 0.13f}, 72, wood) + beard.painted(hair),
            .tail = tailOf({{}, {0, 0.05f, -0.07f}}, 0.022f, wood, 0.03f)};
}

// A small curl of 16 keeps the long horns almost straight, from 62 degrees back to 78. Horns, ears
// and mask are painted before they are joined, so that each part keeps its own colour.
Anatomy oryx() {
    const Shape mask = ellipsoid({0.098f, 0.105f, 0.05f}, 6).moved(0, -0.01f, 0.16f);
    return {.length = 1.02f,
            .chest = {1.08f, {0.5f, 0.68f}},
            .waist = {1.06f, {0.52f, 0.56f}},
            .rump = {1.1f, {0.47f, 0.52f}},
            .legWidth = 0.072f,
            .neck = {0, 0.42f, 0.4f},
            .throat = {0.32f, 0.5f},
            .skull = {0.2f, 0.24f, 0.4f},
            .muzzle = {0.11f, 0.115f},
            .headPitch = 38,
            .coat = {whitewash, darkWood, whitewash, hair, whitewash, whitewash},
            .onHead = horns({0.045f, 0.08f, 0.03f}, 1.15f, 0.03f, -62, 16, 0.12f).painted(hair) +
                      ears({0.08f, 0.05f, -0.03f}, {0.08f, 0.2f}, 65, whitewash) +
                      mask.scaled({1.15f, 1.3f, 1.3f}).painted(hair),
            .tail = tailOf({{}, {0, -0.1f, -0.12f}, {0, -0.36f, -0.16f}}, 0.02f, whitewash, 0.06f)};
}

// The same helper makes the tusks: they leave the snout 55 degrees forward and curl by 90, so
// their tips lean 35 degrees back. Their wide spread of 0.5 bends them outwards.
Anatomy boar() {
    const Shape snout = cylinder(0.085f, 0.04f, 6).turned(90, 0, 0).moved(0, -0.04f, 0.55f);
    return {.length = 0.8f,
            .chest = {0.66f, {0.56f, 0.72f}},
            .waist = {0.62f, {0.55f, 0.6f}},
            .rump = {0.6f, {0.45f, 0.48f}},
            .legWidth = 0.075f,
            .neck = {0, -0.03f, 0.3f},
            .throat = {0.5f, 0.62f},
            .skull = {0.38f, 0.44f, 0.54f},
            .muzzle = {0.15f, 0.15f},
            .headPitch = 24,
            .coat = {darkWood, darkWood, leather, hair, darkWood, glove},
            .onHead = horns({0.07f, -0.09f, 0.4f}, 0.3f, 0.028f, 55, 90, 0.5f).painted(whitewash) +
                      ears({0.12f, 0.14f, 0}, {0.13f, 0.21f}, 30, darkWood) +
                      snout.painted(rosePlaster),
            .onBack = crest({0, 0.86f, -0.25f}, {0, 1, 0.55f}, 0.2f, 8),
            .tail = tailOf({{}, {0, 0.03f, -0.1f}, {0, -0.12f, -0.16f}}, 0.014f, darkWood, 0.03f)};
}

// The mane is in two pieces, a rust ruff on the head and a larger, darker one on the neck. The
// tail sinks to -0.46 and rises to -0.38 at its last point, so the brush, which follows the last
// stretch, points back and up.
Anatomy lion() {
    const Color tawny = mudBrick.shaded(0.82f);
    const Shape ruff =
        ellipsoid({0.33f, 0.36f, 0.2f}, 10).jittered(0.035f).moved(0, -0.02f, -0.14f);
    const Shape mane =
        ellipsoid({0.34f, 0.44f, 0.36f}, 10).jittered(0.04f, 1).moved(0, 0.02f, 0.1f);
    return {
        .length = 1.12f,
        .chest = {0.8f, {0.48f, 0.58f}},
        .waist = {0.82f, {0.41f, 0.43f}},
        .rump = {0.82f, {0.42f, 0.44f}},
        .legWidth = 0.125f,
        .paws = true,
        .neck = {0, 0.2f, 0.46f},
        .throat = {0.36f, 0.44f},
        .skull = {0.35f, 0.35f, 0.38f},
        .muzzle = {0.22f, 0.19f},
        .headPitch = 10,
        .coat = {tawny, tawny, plaster, tawny, tawny, plaster},
        .onHead = ruff.painted(rust).varied(0.1f) +
                  ears({0.13f, 0.12f, 0.05f}, {0.11f, 0.13f}, 35, tawny),
        .onNeck = mane.painted(darkWood).varied(0.1f),
        .tail = tailOf(
            {{}, {0, -0.12f, -0.16f}, {0, -0.4f, -0.3f}, {0, -0.46f, -0.5f}, {0, -0.38f, -0.64f}},
            0.028f, tawny, 0.05f)};
}

// The back slopes down to the rump, so the crest along it climbs from 0.72 to 0.97 on its way
// forward. A second crest of four cones carries the ridge on along the neck; change the two
// together.
Anatomy hyena() {
    return {.length = 0.76f,
            .chest = {0.74f, {0.37f, 0.5f}},
            .waist = {0.66f, {0.33f, 0.36f}},
            .rump = {0.58f, {0.3f, 0.31f}},
            .legWidth = 0.068f,
            .paws = true,
            .neck = {0, 0.13f, 0.38f},
            .throat = {0.29f, 0.38f},
            .skull = {0.23f, 0.23f, 0.3f},
            .muzzle = {0.11f, 0.1f},
            .headPitch = 16,
            .coat = {stone, stone, dirt, glove, stone.shaded(0.8f), soot, 0.4f},
            .onHead = ears({0.07f, 0.07f, -0.01f}, {0.13f, 0.19f}, 26, asphalt),
            .onNeck = crest({0, 0.17f, -0.08f}, {0, 0.21f, 0.3f}, 0.16f, 4),
            .onBack = crest({0, 0.72f, -0.36f}, {0, 0.97f, 0.32f}, 0.16f, 7),
            .tail = tailOf({{}, {0, -0.06f, -0.08f}, {0, -0.14f, -0.12f}}, 0.028f, stone, 0.055f)};
}

// A new species needs its row at the same position as its enumerator. Too many rows do not
// compile, but a missing one is filled with null pointers.
struct Kind {
    const char* name;
    Anatomy (*anatomy)();
};

/// In the order of `Species`.
constexpr std::array<Kind, allSpecies.size()> kinds{{{"Gazelle", gazelle},
                                                     {"Ibex", ibex},
                                                     {"Oryx", oryx},
                                                     {"Boar", boar},
                                                     {"Lion", lion},
                                                     {"Hyena", hyena}}};

}  // namespace

// The enumerators count from zero without gaps, so the cast gives the row: `Species::oryx` is 2
// and finds "Oryx".
std::string nameOf(Species species) {
    return kinds[static_cast<std::size_t>(species)].name;
}

Anatomy anatomyOf(Species species) {
    return kinds[static_cast<std::size_t>(species)].anatomy();
}

}  // namespace content::animals
