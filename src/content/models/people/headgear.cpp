/*
 * Shapes what is worn on the head, in metres from the head's joint. Most pieces are lofts through
 * rings that round() fits to the skull, with a clearance that shrinks or turns negative towards
 * the top to close the crown. Hats keep to `brow` or above at the front, so that the eyes stay
 * free, and some are then bent by a warp. Paint that depends on height has to come before such a
 * warp, because the warp moves the faces.
 */
#include "content/models/palette.h"
#include "content/models/people/gear.h"
#include "engine/mesh/solids.h"

namespace content::human::gear {

using namespace engine;
using namespace palette;

namespace {

constexpr float brow = 0.172f;  // Height at which a hat clears the eyes.

/// A ring round the skull, `ease` metres clear of it.
Section round(float y, float ease, float z = 0) {
    // The clearance is doubled since the section holds full widths: 0.01 makes 0.168 by 0.2 into
    // 0.188 by 0.22.
    return {{0, y, z}, Vec2{0.168f, 0.2f} + 2 * ease, 0.5f};
}

/// Pulls the back of a hat down towards the nape.
Shape lowAtTheBack(const Shape& hat, float drop) {
    // The drop is nothing in front of z = 0.09 and full behind -0.02, and it fades out from the
    // brow up to 0.27. With a drop of 0.06, the rim at the nape goes from 0.172 to 0.112 while the
    // front stays put.
    return hat.warped([drop](Vec3 at) {
        return at -
               axis::up * drop * smoothStep(0.09f, -0.02f, at.z) * inverseLerp(0.27f, brow, at.y);
    });
}

/// The two loose ends of a cloth knotted behind the head.
Shape knotTails(float length) {
    const Vec3 knot{0, 0.17f, -0.11f};
    // The second tail is shorter and swings to the other side, so the knot doesn't look
    // symmetrical.
    return beam(knot, knot + Vec3{0.045f, -length, -0.06f}, {0.06f, 0.014f}) +
           beam(knot, knot + Vec3{-0.05f, -0.7f * length, -0.07f}, {0.05f, 0.014f});
}

}  // namespace

Shape helmet(Color shell, Color band) {
    const Shape dome =
        loftAlongY({round(brow, 0.028f, 0.005f), round(0.2f, 0.021f), round(0.222f, 0.018f),
                    round(0.265f, -0.005f), round(0.288f, -0.045f)})
            .paintedBy([=](const Face& face) {
                // Picks the faces between the rings at 0.2 and 0.222, whose centres are at 0.211.
                // The neighbouring rows centre on 0.186 and 0.244. After lowAtTheBack() the rear
                // faces would lie some 3.6 cm lower and miss the band.
                return std::abs(face.centre().y - 0.211f) < 0.005f ? band : shell;
            });
    const Shape chinStrap = beam({0.086f, 0.13f, 0.01f}, {0.055f, 0.015f, 0.05f}, {0.02f, 0.012f});
    return lowAtTheBack(dome, 0.06f) + chinStrap.mirrored().painted(rubber);
}

Shape goggles(Color lens) {
    // Spans heights from 0.111 to 0.173, which fills the gap for the eyes between a face wrap and
    // a hat.
    const Shape frame = box({0.176f, 0.062f, 0.08f}, 0.016f).moved(0, 0.142f, 0.086f);
    return frame.painted(rubber).paintedFacing(axis::forward, lens, 20);
}

Shape headscarf(Color cloth) {
    const Shape wrap = loftAlongY(
        {round(brow, 0.01f), round(0.205f, 0.024f), round(0.25f, 0.008f), round(0.277f, -0.04f)});
    return (lowAtTheBack(wrap, 0.075f) + knotTails(0.24f)).painted(cloth).varied(0.1f);
}

Shape faceWrap(Color cloth) {
    // Ends at 0.122, leaving 5 cm free for the eyes below `brow`.
    const Shape wrap = loftAlongY({round(-0.03f, -0.035f, 0.035f), round(0.05f, 0.004f, 0.014f),
                                   round(0.096f, 0.012f, 0.018f), round(0.122f, 0.007f, 0.012f)});
    return wrap.painted(cloth).varied(0.14f);
}

Shape hood(Color cloth) {
    const auto slice = [](float y, float z, Vec2 size) { return Section{{0, y, z}, size, 0.62f}; };
    const Shape cowl =
        loftAlongZ({slice(0.16f, -0.18f, {0.06f, 0.1f}), slice(0.13f, -0.09f, {0.2f, 0.27f}),
                    slice(0.125f, 0.04f, {0.245f, 0.32f}), slice(0.105f, 0.085f, {0.2f, 0.24f})});
    // Joined on after the cowl's front is darkened, so that its own front keeps the colour of the
    // cloth.
    const Shape peak = taperedBox({0.2f, 0.07f, 0.13f}, {0.09f, 0.05f}, 0, {0, -0.03f})
                           .turned(14, 0, 0)
                           .moved(0, 0.215f, 0.08f);
    // The face stands clear of the front, which passes for the shade inside.
    return cowl.painted(cloth).varied(0.08f).paintedFacing(axis::forward, interior, 10) +
           peak.painted(cloth);
}

Shape beret(Color felt) {
    const Shape crown =
        loftAlongY({round(0.19f, 0.004f), round(0.232f, 0.034f), round(0.272f, -0.02f)});
    const Shape badge = box({0.028f, 0.034f, 0.012f}).moved(-0.035f, 0.228f, 0.127f).painted(brass);
    // The warp applies to the crown alone, and the badge stays upright.
    return badge + crown.painted(felt).warped([](Vec3 at) {
        // Nothing moves at the rim, at 0.19. From 0.232 up the felt shifts 2 cm to the right and
        // tilts: at x = 0.1 it sinks 2.2 cm, at -0.1 it rises as much.
        const float slouch = inverseLerp(0.19f, 0.232f, at.y);
        return at + Vec3{0.02f, -0.22f * at.x, 0} * slouch;
    });
}

Shape headband(Color cloth) {
    return (loftAlongY({round(brow, 0.008f), round(0.222f, 0.006f)}) + knotTails(0.17f))
        .painted(cloth);
}

Shape bushHat(Color felt, Color band) {
    const Shape brim =
        lathe({{0.2f, brow}, {0.2f, brow + 0.01f}, {0.1f, 0.205f}}, 10).warped([](Vec3 at) {
            // Curls the sides up and leaves front and back level: at x = 0.2 the lift is 1.1 *
            // 0.04 = 4.4 cm.
            return at + axis::up * 1.1f * at.x * at.x;
        });
    // Starts at 0.22, inside the band, which reaches from 0.19 to 0.225 and hides the joint with
    // the brim.
    const Shape crown = loftAlongY({round(0.22f, 0.006f), round(0.3f, -0.016f)});
    return (brim + crown).painted(felt) +
           loftAlongY({round(0.19f, 0.013f), round(0.225f, 0.01f)}).painted(band);
}

Shape peakedCap(Color crown, Color band) {
    const Shape top =
        loftAlongY({round(0.225f, 0.012f), round(0.275f, 0.055f, 0.015f), round(0.295f, 0.03f)})
            .warped([](Vec3 at) {
                // Raises the front and lowers the back, but leaves the bottom ring on its band. At
                // the height of 0.275, z = 0.16 rises by 4 cm.
                return at + axis::up * 0.25f * at.z * inverseLerp(0.225f, 0.275f, at.y);
            });
    const Shape visor =
        box({0.17f, 0.014f, 0.09f}).turned(18, 0, 0).moved(0, brow + 0.005f, 0.135f);
    // Tilted forwards to follow the crown, which widens upwards here.
    const Shape badge = box({0.05f, 0.055f, 0.014f}).turned(25, 0, 0).moved(0, 0.255f, 0.142f);
    return top.painted(crown) + visor.painted(rubber) + badge.painted(brass) +
           loftAlongY({round(brow, 0.01f), round(0.228f, 0.012f)}).painted(band);
}

Shape beard() {
    const Shape chin = loftAlongY({{{0, -0.025f, 0.07f}, {0.06f, 0.06f}},
                                   {{0, 0.03f, 0.045f}, {0.142f, 0.135f}, 0.5f},
                                   {{0, 0.088f, 0.04f}, {0.166f, 0.14f}, 0.5f}});
    // Reaches z = 0.114, about 3 mm in front of the beard at this height, so that it isn't
    // swallowed.
    const Shape lip = box({0.04f, 0.01f, 0.01f}).moved(0, 0.062f, 0.109f).painted(darkSkin);
    return chin.painted(hair) + lip;
}

}  // namespace content::human::gear
