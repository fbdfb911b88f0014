/*
 * Models what hangs on a wall and picks one such thing at random. Everything is built with its
 * back near z = 0 and grows towards +z, so callers can push it against a wall unchanged. Variation
 * comes from the caller's generator, whose state moves on with each draw, so adding or reordering
 * draws changes whatever is made after them.
 */
#include "content/models/scenery/wall_fittings.h"

#include <cmath>

#include "content/models/scenery/parts.h"

namespace content::scenery {

using namespace engine;

namespace {

Shape cooler() {
    // The casing's front is at 0.32. The fan, 0.02 thick and centred at 0.33, rests on it, and the
    // vents float 1 cm clear.
    const Shape fan = extrude(circleOutline(0.2f, 6), 0.02f).moved(-0.13f, 0, 0.33f);
    const Shape vents = panel(0.18f, 0.03f).moved(0.25f, -0.12f, 0.33f).repeated(3, {0, 0.12f, 0});
    return box({0.8f, 0.55f, 0.32f}).moved(0, 0, 0.16f).painted(palette::concrete) +
           (fan + vents).painted(palette::gunMetal);
}

/// A meter box, and the conduit that runs up from it.
Shape meter() {
    return box({0.34f, 0.46f, 0.14f}).moved(0, 1.6f, 0.07f).painted(palette::steel) +
           tube({{0, 1.8f, 0.04f}, {0, 2.75f, 0.04f}, {0.9f, 2.8f, 0.04f}}, 0.025f, 3)
               .painted(palette::gunMetal);
}

Shape posters(Random& random) {
    Shape bills;
    for (float x : {-0.4f, 0.3f}) {
        const Shape picture =
            panel(0.42f, 0.38f).moved(0, 0.12f, 0.008f) +
            panel(0.42f, 0.05f).moved(0, -0.17f, 0.008f).repeated(2, {0, -0.1f, 0});
        // Each bill is tilted about its own centre before it is moved. At 5 degrees it is about
        // 0.61 m across, less than the 0.7 between centres, so the two do not overlap.
        bills += (panel(0.55f, 0.76f).painted(palette::canvas) + picture.painted(anyCloth(random)))
                     .turned(0, 0, random.range(-5.0f, 5.0f))
                     .moved(x, random.range(1.6f, 1.9f), 0.015f);
    }
    return bills;
}

}  // namespace

Shape lantern() {
    return (rod({}, {0, 0.04f, 0.32f}, 0.02f, 3) + pyramid(0.26f, 0.14f).moved(0, -0.1f, 0.3f))
               .painted(palette::darkMetal) +
           taperedBox({0.11f, 0.24f, 0.11f}, {0.2f, 0.2f})
               .moved(0, -0.22f, 0.3f)
               .painted(palette::lamp);
}

Shape creeper(float height, Random& random) {
    constexpr int leaves = 46;
    Shape plant;
    for (int i = 0; i < leaves; ++i) {
        // The root crowds equal steps towards 1: half of the leaves lie above 0.71 of the height.
        // Using i + 1 ends the last leaf at exactly 1.
        const float up = std::sqrt(static_cast<float>(i + 1) / leaves);  // Thickest at the top.
        const Color color = random.chance(0.45f * up)
                                ? palette::blossom
                                : lerp(palette::leaf, palette::darkLeaf, random.value());
        plant += panel(0.3f, 0.24f)
                     .turned(random.range(-35.0f, 0.0f), random.range(-25.0f, 25.0f),
                             random.range(0.0f, 180.0f))
                     .moved(random.range(-0.95f, 0.95f) * up * up, height * up - 0.15f,
                            random.range(0.06f, 0.2f))
                     .painted(color);
    }
    return plant +
           tube({{0.1f, 0, 0.08f}, {-0.08f, height * 0.3f, 0.04f}, {0.05f, height * 0.7f, 0.04f}},
                0.035f, 3)
               .painted(palette::darkWood);
}

Shape anyWallFitting(Color wall, bool atStreet, Random& random) {
    const int choice = random.range(0, 10);
    // The whole condition comes before the question mark: away from the street only 0 and 1 keep
    // their meaning, and the rest become -1. Both -1 and choices from 5 up fall through to bare
    // brick. The choice is drawn either way, so atStreet does not alter that first draw.
    switch (atStreet || choice < 2 ? choice : -1) {
        case 0:
            return rug(1.2f, 1.5f, random).moved(0, 2.7f, 0.08f);
        case 1:
            return cooler().moved(random.range(-0.4f, 0.4f), 2.4f, 0);
        case 2:
            return meter();
        case 3:
            return posters(random);
        case 4:
            return creeper(3, random);
        default:
            return bareBricks(wall, random)
                .moved(random.range(-0.5f, 0.5f), random.range(1.2f, 2.4f), 0);
    }
}

}  // namespace content::scenery
