/*
 * Shapes the gear of torso and upper arm out of simple solids, placed directly at their height on
 * the standing figure or, for the arm pieces, about the shoulder. Chest and back pieces take their
 * depth from `front` and `back`, the surfaces that vest() is built to, so a change of either moves
 * them along. Pieces are sunk a little into what they lie on, which hides the joint. Both belts go
 * through bandolier(), which spreads a given load along one strap.
 */
#include "content/models/palette.h"
#include "content/models/people/carried_weapons.h"
#include "content/models/people/gear.h"
#include "engine/mesh/solids.h"

namespace content::human::gear {

using namespace engine;
using namespace palette;

namespace {

constexpr float front = 0.145f;  // The vest's surfaces.
constexpr float back = -0.135f;
constexpr Vec3 sashTop{-0.13f, 1.44f, front};
constexpr Vec3 sashBottom{0.14f, 1.12f, front};

/// A strap from the left shoulder to the right hip, with `count` of `load` along its front.
Shape bandolier(const Shape& load, int count) {
    // `count` must be above zero. Seven loads over the strap's 0.42 m stand about 6 cm apart.
    const Vec3 step = (sashBottom - sashTop) / static_cast<float>(count);
    // The 50 degrees follow from the sash's ends, 0.27 m across and 0.32 m down, so moving an end
    // means changing the angle here and in cartridgeBelt(). The depth is that of the vest plus 2
    // cm, so the strap stands out 1 cm in front and behind.
    const Shape strap = box({distance(sashTop, sashBottom), 0.06f, front - back + 0.02f})
                            .turned(0, 0, -50)
                            .moved({Vec2{lerp(sashTop, sashBottom, 0.5f)}, (front + back) / 2});
    // Half a step in from the top centres the loads in their shares and leaves equal margins at
    // both ends.
    return strap.painted(leather) + load.moved(sashTop + step / 2.0f).repeated(count, step);
}

}  // namespace

Shape vest(Color cloth) {
    const Shape body = loftAlongY({{{0, 1.09f, 0.005f}, {0.335f, 0.26f}, 0.4f},
                                   {{0, 1.3f, 0.005f}, {0.365f, front - back}, 0.4f},
                                   {{0, 1.41f, 0.003f}, {0.31f, 0.262f}, 0.3f}});
    // The feet of the strap, at z = 0.134 and -0.128, meet the front and back of the vest's top
    // ring.
    const Shape strap =
        extrudeSide({{0.134f, 1.4f}, {0.07f, 1.505f}, {-0.07f, 1.505f}, {-0.128f, 1.4f}}, 0.06f);
    return body.painted(cloth) + strap.moved(0.11f, 0, 0).mirrored().painted(cloth.shaded(0.85f));
}

Shape magazinePouches(Color cloth) {
    // The face towards the chest is left out, as it is sunk 13 mm into the vest and can't be seen.
    const Shape pouch = box({0.072f, 0.13f, 0.05f}).without(-axis::forward).painted(cloth);
    // Slightly larger than the pouch, so that their faces don't coincide and flicker.
    const Shape flap = box({0.078f, 0.045f, 0.058f}).without(-axis::forward).moved(0, 0.048f, 0);
    return (pouch + flap.painted(cloth.shaded(0.75f)))
        .moved(-0.086f, 1.19f, front + 0.012f)
        .repeated(3, {0.086f, 0, 0});
}

Shape neckScarf(Color cloth) {
    const Shape roll = loftAlongY({{{0, 1.475f, 0.01f}, {0.25f, 0.24f}},
                                   {{0, 1.525f, 0.005f}, {0.21f, 0.215f}},
                                   {{0, 1.565f, 0}, {0.14f, 0.15f}}});
    // The tilt swings the tip forwards by 0.16 * sin 14°, about 4 cm. That takes it to z = 0.157,
    // just clear of the vest at 0.145.
    const Shape point = extrude({{-0.095f, 0}, {0, -0.16f}, {0.095f, 0}}, 0.025f)
                            .turned(-14, 0, 0)
                            .moved(0, 1.5f, 0.118f);
    return (roll + point).painted(cloth).varied(0.1f);
}

Shape armourPlates(Color plate, Color stripe) {
    const Shape breast =
        taperedBox({0.27f, 0.19f, 0.05f}, {0.22f, 0.04f}, 0.014f).moved(0, 1.36f, front);
    // Centred close to the breastplate's sloping face, so about half of its 12 mm stands out.
    const Shape bar = box({0.2f, 0.05f, 0.012f}).moved(0, 1.37f, front + 0.022f);
    const Shape apron =
        taperedBox({0.11f, 0.2f, 0.025f}, {0.22f, 0.03f}).moved(0, 0.99f, front - 0.01f);
    const Shape collar =
        loftAlongY({{{0, 1.46f, -0.005f}, {0.27f, 0.25f}}, {{0, 1.57f, -0.02f}, {0.22f, 0.21f}}});
    return (breast + apron + collar).painted(plate) + bar.painted(stripe);
}

Shape cape(Color cloth) {
    const Shape mantle = loftAlongY({{{0, 1.36f, -0.01f}, {0.6f, 0.35f}, 0.45f},
                                     {{0, 1.5f, -0.005f}, {0.54f, 0.27f}, 0.45f},
                                     {{0, 1.57f, -0.01f}, {0.2f, 0.17f}}});
    // Hem points of uneven length make the edge ragged. The tilt of 7 degrees below carries the
    // lowest one some 7 cm away from the back.
    const Shape tatters = extrude({{-0.2f, 0},
                                   {-0.25f, -0.5f},
                                   {-0.13f, -0.42f},
                                   {-0.05f, -0.58f},
                                   {0.05f, -0.45f},
                                   {0.15f, -0.55f},
                                   {0.25f, -0.44f},
                                   {0.2f, 0}},
                                  0.03f);
    return (mantle + tatters.turned(7, 0, 0).moved(0, 1.4f, back - 0.015f))
        .painted(cloth)
        .varied(0.12f);
}

Shape backpack(Color cloth) {
    const Shape sack =
        taperedBox({0.29f, 0.32f, 0.15f}, {0.25f, 0.12f}, 0.03f).moved(0, 1.28f, back - 0.06f);
    // Reaches 2.5 cm out behind the sack, and its inner side is buried in it.
    const Shape pocket = box({0.18f, 0.13f, 0.04f}).moved(0, 1.22f, back - 0.14f);
    return sack.painted(cloth) + pocket.painted(cloth.shaded(0.78f));
}

Shape bedroll(Color cloth) {
    // Lies along the top edge of the backpack, which ends at 1.44 m. Negating x gives the other
    // end.
    const Vec3 end{0.2f, 1.48f, back - 0.06f};
    return rod(end, end * Vec3{-1, 1, 1}, 0.06f).painted(cloth);
}

Shape medals() {
    const Shape ribbon = box({0.036f, 0.045f, 0.012f}).painted(enemyRed);
    // A square on its corner, 2 mm deeper than the ribbon so that it shows where they overlap.
    const Shape cross = box({0.034f, 0.034f, 0.014f}).turned(0, 0, 45).moved(0, -0.045f, 0);
    return (ribbon + cross.painted(brass)).moved(0.02f, 1.36f, front).repeated(3, {0.046f, 0, 0});
}

Shape radio() {
    const Vec3 place{-0.09f, 1.38f, back - 0.04f};
    return box({0.1f, 0.18f, 0.08f}).moved(place).painted(darkOlive) +
           rod(place, place + Vec3{-0.04f, 0.5f, -0.06f}, 0.007f, 3).painted(rubber);
}

Shape spareRockets() {
    // The warhead's origin is at its base, so the stick runs down from there, into the quiver.
    const Shape rocket = carriedRocket() + rod({0, -0.3f, 0}, {}, 0.022f, 4).painted(gunMetal);
    const Vec3 quiver{-0.03f, 1.5f, back - 0.09f};
    // The second leans 20 degrees where the first leans 3, which fans their heads apart.
    return rocket.turned(-6, 0, 3).moved(quiver) +
           rocket.turned(-6, 0, 20).moved(quiver - Vec3{0.13f, 0.04f, 0});
}

Shape cartridgeBelt() {
    // The same turn as the strap's lays the rounds across it. They sit 18 mm out, which sinks
    // their missing backs 2 mm into the leather.
    const Shape cartridge = box({0.02f, 0.075f, 0.02f}).without(-axis::forward).turned(0, 0, -50);
    return bandolier(cartridge.moved(0, 0, 0.018f).painted(brass), 7);
}

Shape grenadeBelt() {
    // Four loads stand about 10 cm apart, enough for grenades 8 cm wide.
    return bandolier(carriedGrenade().moved(0, 0, 0.04f), 4);
}

Shape armband(Color cloth) {
    return loftAlongY({{{0, -0.18f, 0}, {0.122f, 0.132f}}, {{0, -0.09f, 0}, {0.135f, 0.145f}}})
        .painted(cloth);
}

Shape shoulderPlate(Color plate) {
    // The rings' centres shift in x, outwards at the bottom and inwards at the top, so the plate
    // curves over the shoulder.
    return loftAlongY({{{0.02f, -0.13f, 0}, {0.15f, 0.17f}},
                       {{0.015f, 0.02f, 0}, {0.18f, 0.195f}},
                       {{-0.005f, 0.085f, 0}, {0.11f, 0.13f}}})
        .painted(plate);
}

}  // namespace content::human::gear
