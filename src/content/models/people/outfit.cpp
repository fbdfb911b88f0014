/*
 * Models a dressed person out of lofted rings, boxes and rods and joins them into one shape whose
 * faces are tagged with bones. `dressedFigure` asks a helper for each part, scales it to the
 * outfit's bulk, carries limbs from joint space to their place on the skeleton and adds the
 * mirrored left side. The trunk is built in figure space and needs no move. Measures in the
 * helpers therefore depend on the joints in `skeleton()`: moving a joint there means refitting the
 * parts that meet at it.
 */
#include "content/models/people/outfit.h"

#include "content/models/palette.h"
#include "content/models/people/human.h"
#include "engine/mesh/darkening.h"
#include "engine/mesh/solids.h"

namespace content::human {

using namespace engine;

// The trunk is modelled where it stands; the head and each limb about its own joint.
namespace {

constexpr float creases = 0.05f;  // How much the facets of cloth differ.

// A level cross-section at height `y`. Width and depth are full sizes, so a depth of 0.196 reaches
// 0.098 to the front and back of `z`.
Section ring(float y, float width, float depth, float z = 0, float round = 0.6f) {
    return {{0, y, z}, {width, depth}, round};
}

/// A flat mark on the face.
Shape feature(Vec2 centre, Vec2 size, Color color, float z, float slant = 0) {
    // Centred on the origin first, so that the slant turns the mark about its own middle and not
    // about the head's joint.
    const Vec2 half = size / 2.0f;
    Shape mark;
    mark.addFace(
        {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}},
        color);
    return mark.turned(0, 0, slant).moved({centre, z});
}

Shape face(Color skin) {
    // The cranium's front lies at 0.003 + 0.196 / 2 = 0.101, so the marks float 1.5 mm before it
    // and are not swallowed by it.
    constexpr float surface = 0.1025f;
    // White, pupil and brow step forward by a millimetre each, because overlapping marks in one
    // plane would flicker.
    const Shape eye =
        feature({0.031f, 0.139f}, {0.032f, 0.014f}, palette::whitewash, surface) +
        feature({0.029f, 0.139f}, {0.014f, 0.014f}, palette::hair, surface + 0.001f) +
        feature({0.031f, 0.155f}, {0.042f, 0.011f}, palette::hair, surface + 0.002f, 12);
    const Shape ear = box({0.016f, 0.045f, 0.028f}).moved(0.085f, 0.125f, -0.005f);
    const Shape nose = taperedBox({0.032f, 0.052f, 0.036f}, {0.014f, 0.008f}, 0, {0, -0.008f})
                           .moved(0, 0.118f, 0.106f);
    const Shape mouth = feature({0, 0.068f}, {0.046f, 0.008f}, skin.shaded(0.5f), surface);
    // Eye and ear are modelled on one side and doubled here; nose and mouth sit in the middle and
    // are added once.
    return eye.mirrored() + (ear.mirrored() + nose).painted(skin.shaded(0.95f)) + mouth;
}

Shape bareHead(Color skin) {
    const Shape neck = rod({0, -0.07f, -0.01f}, {0, 0.07f, 0}, 0.056f).painted(skin.shaded(0.85f));
    const Shape cranium =
        loftAlongY({ring(0.012f, 0.085f, 0.1f, 0.045f), ring(0.06f, 0.142f, 0.17f, 0.016f, 0.45f),
                    ring(0.12f, 0.162f, 0.196f, 0.003f, 0.42f),
                    ring(0.2f, 0.162f, 0.196f, 0.003f, 0.45f), ring(0.25f, 0.105f, 0.13f)})
            .paintedBy([skin](const Face& facet) {
                // Colour goes by the facet's centre: hair covers the crown above 0.2, and the back
                // of the head from 0.08 up. At height 0.16, a facet at z = -0.09 is hair and one
                // at z = 0.1 is skin.
                const Vec3 at = facet.centre();
                return at.y > 0.2f || (at.y > 0.08f && at.z < -0.03f) ? palette::hair : skin;
            });
    return neck + cranium + face(skin);
}

Shape torso(const Outfit& outfit) {
    // Starts at 1.0, below the pelvis's top at 1.1. The overlap keeps the waist closed when the
    // chest turns against the hips.
    return loftAlongY({ring(1.0f, 0.28f, 0.19f), ring(1.3f, 0.34f, 0.23f, 0.005f, 0.5f),
                       ring(1.46f, 0.39f, 0.19f, 0, 0.5f), ring(1.525f, 0.17f, 0.14f)})
        .painted(outfit.shirt)
        .varied(creases);
}

Shape pelvis(const Outfit& outfit) {
    const Shape seat =
        loftAlongY({ring(0.84f, 0.2f, 0.15f), ring(0.93f, 0.345f, 0.235f, -0.008f, 0.5f),
                    ring(1.1f, 0.29f, 0.2f)});
    const Shape belt =
        loftAlongY({ring(1.0f, 0.342f, 0.24f, 0, 0.5f), ring(1.05f, 0.328f, 0.232f, 0, 0.5f)});
    const Shape pouch = box({0.06f, 0.11f, 0.1f}).turned(0, 25, 0).moved(0.17f, 0.99f, -0.06f);
    // The belt's front is at 0.24 / 2 = 0.12, so the buckle lies a millimetre before it. Both are
    // scaled together later, which keeps that order.
    const Shape buckle = feature({0, 1.025f}, {0.05f, 0.036f}, palette::steel, 0.121f);
    return seat.painted(outfit.trousers) + (belt + pouch.mirrored()).painted(outfit.webbing) +
           buckle;
}

Shape upperArm(const Outfit& outfit) {
    // The elbow is 0.29 below the shoulder; the sleeve runs on to -0.32 so that it still meets the
    // forearm when the arm bends.
    return loftAlongY({ring(-0.32f, 0.085f, 0.09f), ring(-0.2f, 0.108f, 0.118f),
                       ring(-0.01f, 0.128f, 0.138f), ring(0.055f, 0.07f, 0.09f)})
        .painted(outfit.shirt)
        .varied(creases);
}

Shape forearm(const Outfit& outfit) {
    // Measured down from the elbow, with the wrist at -0.26: a long sleeve stops just short of the
    // hand, a rolled one 5 cm below the elbow.
    const float cuff = outfit.rolledSleeves ? -0.05f : -0.245f;
    const float cuffSize = outfit.rolledSleeves ? 0.115f : 0.08f;
    const Shape sleeve = loftAlongY({ring(cuff, cuffSize, cuffSize), ring(-0.02f, 0.108f, 0.112f),
                                     ring(0.035f, 0.07f, 0.075f)});
    // The bare arm starts where the sleeve ends. Its radius is 0.44 of the cuff's full width, less
    // than half, so it fits inside: 0.0506 against 0.0575 for a rolled sleeve.
    const Shape arm = taperedRod({0, -0.27f, 0}, {0, cuff, 0}, 0.031f, cuffSize * 0.44f);
    return sleeve.painted(outfit.shirt).varied(creases) + arm.painted(outfit.skin);
}

Shape hand() {
    const Shape mitt = loftAlongY({ring(-0.105f, 0.056f, 0.075f), ring(-0.055f, 0.074f, 0.096f),
                                   ring(0.01f, 0.058f, 0.066f)});
    // This is a right hand, so the thumb lies towards the body, at negative x, and forward.
    const Shape thumb = beam({-0.02f, -0.02f, 0.025f}, {-0.035f, -0.085f, 0.05f}, {0.028f, 0.028f});
    return (mitt + thumb).painted(palette::glove);
}

Shape thigh(const Outfit& outfit) {
    const Shape leg = loftAlongY({ring(-0.45f, 0.125f, 0.135f), ring(-0.2f, 0.172f, 0.195f, 0.005f),
                                  ring(0.04f, 0.16f, 0.19f)});
    const Shape pocket = box({0.05f, 0.14f, 0.1f}).moved(0.072f, -0.22f, 0.005f);
    return leg.painted(outfit.trousers).varied(creases) +
           pocket.painted(outfit.trousers.shaded(0.82f));
}

Shape shin(const Outfit& outfit) {
    const Shape leg =
        loftAlongY({ring(-0.28f, 0.105f, 0.115f), ring(-0.22f, 0.138f, 0.152f, -0.008f),
                    ring(0.03f, 0.128f, 0.138f)});
    // The turn lays the box's height along z, so 0.045 becomes the pad's thickness in front of the
    // knee.
    const Shape kneePad = taperedBox({0.115f, 0.045f, 0.14f}, {0.075f, 0.085f})
                              .turned(90, 0, 0)
                              .moved(0, -0.01f, 0.072f);
    // Reaches 2 cm below the ankle at -0.42, into the boot, to hide the seam when the foot
    // pitches.
    const Shape bootLeg = taperedRod({0, -0.44f, 0}, {0, -0.27f, 0}, 0.054f, 0.058f);
    return leg.painted(outfit.trousers).varied(creases) + kneePad.painted(outfit.webbing) +
           bootLeg.painted(palette::leather);
}

Shape boot() {
    constexpr float welt = -0.068f;
    const auto slice = [](float z, float width, float height) {
        // Puts the underside of each slice at `welt` - 0.01 whatever its height, a centimetre
        // inside the sole. A height of 0.11 gives a centre of -0.023 and an underside of -0.078.
        return Section{{0, welt - 0.01f + height / 2, z}, {width, height}, 0.4f};
    };
    const Shape upper = loftAlongZ({slice(-0.07f, 0.09f, 0.11f), slice(0.04f, 0.108f, 0.125f),
                                    slice(0.11f, 0.108f, 0.075f), slice(0.18f, 0.08f, 0.055f)});
    // The ankle stands 0.09 above the ground, so a sole down to -0.09 rests exactly at the
    // figure's zero.
    const Shape sole = boxBetween({-0.052f, -0.09f, -0.074f}, {0.052f, welt, 0.18f});
    return upper.painted(palette::leather) + sole.painted(palette::rubber);
}

Shape atJoint(const Shape& part, Bone bone) {
    // A plain move is enough, because the parts are modelled in the directions of the rest pose.
    return part.moved(skeleton().joint(bone)).onBone(bone);
}

Shape onBothSides(const Shape& rightPart, Bone left, Bone right) {
    // The part is reflected while still about its own joint and only then moved; the other way
    // round it would be mirrored across the whole figure.
    return atJoint(rightPart, right) + atJoint(rightPart.reflected(), left);
}

}  // namespace

Shape dressedFigure(const Outfit& outfit) {
    // Height is left alone, so a bulky figure keeps its joints where the skeleton has them. Limbs
    // are scaled before they are moved, which thickens them about their own axes. Head, hands and
    // boots keep their size.
    const Vec3 girth{outfit.bulk, 1, outfit.bulk};
    const Shape trunk = pelvis(outfit).scaled(girth).onBone(hips) +
                        (torso(outfit) + outfit.onChest).scaled(girth).onBone(chest) +
                        atJoint(bareHead(outfit.skin) + outfit.onHead, head);

    // Only the trunk shades itself: the limbs do not stay where they were modelled.
    Shape figure = darkened(trunk, {.reach = 0.08f, .strength = 0.3f});
    figure += onBothSides((upperArm(outfit) + outfit.onArms).scaled(girth), leftArm, rightArm);
    figure += onBothSides(forearm(outfit).scaled(girth), leftForearm, rightForearm);
    figure += onBothSides(hand(), leftHand, rightHand);
    figure += onBothSides(thigh(outfit).scaled(girth), leftThigh, rightThigh);
    figure += onBothSides(shin(outfit).scaled(girth), leftShin, rightShin);
    figure += onBothSides(boot(), leftFoot, rightFoot);
    figure += atJoint(outfit.weapon.shape, weapon);
    if (outfit.drill == Drill::grenades)
        figure += atJoint(carriedGrenade().scaled(1.25f).moved(0, -0.035f, 0), grenade);
    return figure;
}

}  // namespace content::human
