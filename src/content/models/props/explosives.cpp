/*
 * Models the things that burn or blow up, and the shell left after a burst. The drum and the
 * bottle are turned from a profile and share one warning sign, which is built at unit size and
 * scaled to fit.
 */
#include "content/models/props/prop_models.h"
#include "content/models/scenery/parts.h"

namespace content::props {

using namespace engine;
using scenery::panel;

Shape hazardSign(float size) {
    const Outline flame{{0, 0.42f},    {0.08f, 0.1f},  {0.17f, 0.2f},    {0.24f, -0.1f},
                        {0.1f, -0.3f}, {-0.1f, -0.3f}, {-0.24f, -0.08f}, {-0.1f, 0.14f}};
    const auto diamond = [](float side) { return panel(side, side).turned(0, 0, 45); };
    // The layers stand at rising depths so that they do not flicker through one another, and the
    // flame drops its hidden back. Scaling shrinks the gaps too: at 0.26 the flame sits 0.013 out.
    return (diamond(1).moved(0, 0, 0.02f).painted(palette::soot) +
            diamond(0.86f).moved(0, 0, 0.04f).painted(palette::hazardYellow) +
            extrude(flame, 0.02f).moved(0, 0, 0.05f).without(-axis::forward).painted(palette::soot))
        .scaled(size);
}

Shape fuelDrum() {
    constexpr float r = drumRadius, h = drumHeight;
    constexpr int sides = 12;
    const auto band = [](float proud, float height) {
        return cylinder(r + proud, height, sides).without(axis::up).without(-axis::up);
    };
    // The profile starts 0.1 below the ground, then turns in over the rim and down 0.04 to leave a
    // raised lip round the lid.
    const Shape body = lathe({{r, -0.1f}, {r, h}, {r - 0.03f, h}, {r - 0.03f, h - 0.04f}}, sides)
                           .painted(palette::enemyRed) +
                       band(0.02f, 0.04f)
                           .moved(0, 0.24f, 0)
                           .repeated(2, {0, 0.52f, 0})
                           .painted(palette::enemyRed.shaded(0.6f)) +
                       band(0.004f, 0.1f).moved(0, 0.87f, 0).painted(palette::whitewash) +
                       cylinder(0.05f, 0.04f, 6).moved(0.17f, h - 0.02f, 0).painted(palette::steel);
    // Three signs stand 120 degrees apart, so from any side one is within 60 degrees of facing the
    // viewer.
    return body + hazardSign(0.26f).moved(0, h / 2, r).ringed(3);
}

Shape gasBottle() {
    const Outline profile{
        {0.17f, 0}, {0.22f, 0.08f}, {0.22f, 0.8f}, {0.16f, 0.95f}, {0.05f, 1.02f}};
    return lathe(profile, 10).painted(palette::dangerOrange) +
           cylinder(0.035f, 0.14f, 6).moved(0, 1.07f, 0).painted(palette::brass) +
           cylinder(0.09f, 0.025f, 8).moved(0, 1.15f, 0).painted(palette::darkMetal) +
           hazardSign(0.17f).moved(0, 0.55f, 0.22f).ringed(2);
}

Shape burstShell(float radius) {
    // Turned before it is moved, so the petal leans outwards from its own base.
    const Shape petal = extrude({{-0.42f, 0}, {0.42f, 0}, {0.3f, 0.6f}, {-0.1f, 1}}, 0.04f)
                            .turned(28, 0, 0)
                            .moved(0, 0.3f, 0.95f);
    // Jittered after the ring is made, so the seven petals do not end up alike. Scaling comes
    // after that, so the raggedness grows with `radius`.
    return (cylinder(1, 0.6f, 8) + petal.ringed(7).jittered(0.14f))
        .scaled(radius)
        .painted(palette::soot)
        .varied(0.25f);
}

}  // namespace content::props
