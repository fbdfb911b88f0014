/*
 * Models a hand gripping a bar, and the forearm behind it, as fixed meshes with no joints. `hand`
 * joins a palm, a thumb and four fingers, each shaped by the grasp's finger style and by half the
 * bar's girth. All of it is built as a right hand, and only the finished shape is reflected for
 * the left. `wrist` is the point where palm and forearm meet, so both the palm's first section and
 * whoever places the forearm have to take it from there.
 */
#include "content/models/weapons/hands.h"

#include "content/models/palette.h"
#include "engine/mesh/solids.h"

namespace content::weapons {

using namespace engine;

namespace {

constexpr Color leather = lerp(palette::glove, palette::desertTan, 0.14f);
constexpr Color padding = palette::glove.shaded(0.75f);
constexpr Color sleeve = palette::playerUniform.shaded(0.8f);
constexpr Color skinTone = palette::skin.shaded(0.88f);
constexpr std::array fingerHeights{28.f, 8.f, -12.f, -31.f};

/// The glove leaves the last joint bare.
Shape digit(const Polyline& joints, const std::vector<float>& radii) {
    // Needs at least two joints, the last two apart, and one radius for each joint but the last.
    // The bare tip starts 4 mm inside the glove and ends 5 mm past the last joint, so no gap
    // shows. A last radius of 9.5 narrows through 9 and 8 to 4.5, so radii must stay above 5.
    const Vec3 last = joints[joints.size() - 2];
    const Vec3 tip = joints.back();
    const float radius = radii.back();
    const Vec3 along = normalized(tip - last);
    const Shape gloved = taperedTube({joints.begin(), joints.end() - 1}, radii);
    const Shape bare = taperedTube({last - along * 4.f, tip, tip + along * 5.f},
                                   {radius - 0.5f, radius - 1.5f, radius - 5});
    return gloved.painted(leather) + bare.painted(skinTone);
}

// Starts at a knuckle on the +x side and bends round the front of the bar. With a girth of (15,
// 24) a closed finger runs through x = 28, 19, -18 and -24, so it wraps the bar, while cupped and
// cradling ones stop short of that. With `onTrigger` just the forefinger reaches forward, and the
// other three close as usual.
Shape finger(const Grasp& grasp, float y, bool isForefinger) {
    const float side = grasp.girth.x, front = grasp.girth.y;
    const Vec3 knuckle{side + 13, y, front - 14};
    if (grasp.fingers == Fingers::onTrigger && isForefinger) {
        return digit({knuckle,
                      {side + 8, y + 11, front + 20},
                      {side - 6, y + 16, front + 37},
                      {-10, y + 16, front + 36}},
                     {11, 10, 9});
    }
    const Vec3 bend{side + 4, y, front + 9};
    if (grasp.fingers == Fingers::cupped || grasp.fingers == Fingers::cradling) {
        return digit({knuckle, bend, {side - 28, y + 3, front + 11}, {side - 50, y + 5, front + 4}},
                     {11, 10.5f, 9.5f});
    }
    return digit({knuckle, bend, {-side - 3, y, front + 6}, {-side - 9, y - 2, front - 19}},
                 {11, 10.5f, 9.5f});
}

// The default serves both `closed` and `onTrigger`: the thumb passes behind the bar and lies
// forward along its far side. A cupped thumb stays on its own side.
Shape thumb(const Grasp& grasp) {
    const float side = grasp.girth.x, back = -grasp.girth.y;
    const std::vector radii{17.f, 12.5f, 11.f};
    switch (grasp.fingers) {
        case Fingers::cradling:
            return digit({{side + 12, -42, back - 8},
                          {side - 10, -10, back - 12},
                          {side - 26, 22, back - 11},
                          {side - 32, 48, back - 8}},
                         radii);
        case Fingers::cupped:
            return digit({{side + 2, 2, back - 22},
                          {side + 3, 34, back + 10},
                          {side, 48, back + 42},
                          {side - 2, 54, back + 68}},
                         radii);
        default:
            return digit({{side, 12, back - 30},
                          {-side + 1, 30, back - 13},
                          {-side - 11, 35, back + 16},
                          {-side - 11, 32, back + 42}},
                         radii);
    }
}

Shape palm(const Grasp& grasp) {
    const float side = grasp.girth.x, depth = grasp.girth.y;
    // Right even for a left hand, since `hand` reflects the whole shape later.
    const Vec3 root = wrist(Side::right, grasp);
    if (grasp.fingers == Fingers::cradling) {
        return loftAlongY({{root, {44, 52}},
                           {{side + 16, -36, -6}, {38, 2 * depth + 34}},
                           {{side + 12, 8, 0}, {28, 2 * depth + 26}},
                           {{side + 10, 38, 8}, {20, 2 * depth - 4}}})
            .painted(leather);
    }
    // Sections run forward from the wrist; at a depth of 24 they lie at z = -72, -40, -8 and 14.
    // Their order holds while the depth is above 13. A cradling palm is lofted along y instead,
    // because its wrist is below the bar.
    const Shape back = loftAlongZ({{root, {42, 54}},
                                   {{side + 4, -5, -depth - 16}, {42, 72}},
                                   {{side + 14, -2, -depth + 16}, {28, 86}},
                                   {{side + 14, -2, depth - 10}, {24, 82}}});
    const Shape knuckleGuard = box({10, 68, 20}, 4).moved(side + 25, -1, depth - 20);
    const Shape ribs = box({5, 9, 28}).repeated(3, {0, 17, 0}).moved(side + 27, -18, depth - 50);
    return back.painted(leather) + (knuckleGuard + ribs).painted(padding);
}

Shape watch() {
    // Sits on the bare skin that `forearm` leaves between cuff and rolled sleeve. The skin is
    // about 47 wide at z = 32 and 49 at z = 48, so widths of 51 and 53 just clear it; a thicker
    // forearm needs a wider strap.
    const Shape strap = loftAlongZ({{{0, 0, 32}, {51, 54}}, {{0, 0, 48}, {53, 57}}});
    const Shape dial = cylinder(14, 9, 10, 2).painted(palette::steel);
    const Shape hands = box({1.4f, 1, 9}).moved(0, 5, 4).painted(palette::whitewash);
    // The move comes before the turn, so the dial is carried round the arm and not merely tilted
    // in place.
    return strap.painted(palette::rubber) +
           (dial.paintedFacing(axis::up, palette::darkMetal, 10) + hands + hands.turned(0, 115, 0))
               .moved(0, 30, 40)
               .turned(0, 0, -35);
}

}  // namespace

Shape hand(Side side, const Grasp& grasp) {
    Shape shape = palm(grasp) + thumb(grasp);
    for (const float y : fingerHeights) shape += finger(grasp, y, y == fingerHeights.front());
    return side == Side::right ? shape : shape.reflected();
}

// In the hand's own space. A girth of (15, 24) puts a closed right wrist at (15, -12, -72) and the
// left at (-15, -12, -72), matching the reflection in `hand`.
Vec3 wrist(Side side, const Grasp& grasp) {
    const Vec2 girth = grasp.girth;
    const Vec3 right = grasp.fingers == Fingers::cradling ? Vec3{girth.x + 26, -66, -girth.y - 8}
                                                          : Vec3{girth.x, -12, -girth.y - 48};
    return side == Side::right ? right : right * Vec3{-1, 1, 1};
}

Shape forearm(Side side) {
    const auto ring = [](float z, float width) {
        return Section{{0, 0, z}, {width, width * 1.08f}};
    };
    // The cuff begins 20 mm before the wrist, reaching into the palm to cover the joint as the
    // forearm swings towards its elbow. Each later piece starts inside the one before it, such as
    // skin at 16 under a cuff that ends at 18, so that no seam opens.
    const Shape cuff = loftAlongZ({ring(-20, 34), ring(-4, 49), ring(18, 50)});
    const Shape skin = loftAlongZ({ring(16, 44), ring(70, 53)});
    const Shape roll = loftAlongZ({ring(60, 62), ring(68, 74), ring(96, 78), ring(102, 70)});
    const Shape cloth = loftAlongZ({ring(98, 70), ring(140, 86), ring(180, 82), ring(230, 98),
                                    ring(280, 94), ring(350, 108), ring(440, 106), ring(760, 116)});
    // One colour for each face, by its centre. The noise is two-dimensional, so z is mixed into
    // both coordinates; without it the patches would stretch into stripes along the arm.
    const auto camouflage = [](const Face& face) {
        const Vec3 at = face.centre() / 47.f;
        const float patch = perlinNoise(at.x + at.z, at.y - at.z * 0.6f);
        return patch > 0.58f ? palette::darkOlive : patch < 0.38f ? palette::playerUniform : sleeve;
    };
    const Shape arm = cuff.painted(padding) + skin.painted(skinTone) +
                      roll.painted(sleeve.shaded(1.15f)) + cloth.jittered(4).paintedBy(camouflage);
    return side == Side::left ? arm + watch() : arm;
}

}  // namespace content::weapons
