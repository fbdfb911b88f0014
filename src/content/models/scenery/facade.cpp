/*
 * Composes one storey of a house wall from equal bays. facade() divides the width and, on a front,
 * draws one bay as the entrance; streetBay() or upperBay() then decides what each bay becomes and
 * calls the builder for it. Bays with a hole start from piercedBay() and add their fittings to
 * `detail`, so the wall and the backing behind the hole remain when detail is left out. One
 * generator runs through all of it, so an added or skipped draw changes what comes after.
 */
#include "content/models/scenery/facade.h"

#include "content/models/scenery/parts.h"
#include "content/models/scenery/wall_fittings.h"

namespace content::scenery {

using namespace engine;

namespace {

constexpr float bayWidth = 2.9f;
constexpr float recess = 0.22f;

/// A hole in the middle of a bay.
struct Opening {
    float width, bottom, top;

    float height() const { return top - bottom; }
    std::array<Vec3, 4> corners(float z = 0) const {
        const float x = width / 2;
        return {{{-x, bottom, z}, {x, bottom, z}, {x, top, z}, {-x, top, z}}};
    }
};

constexpr Opening windowOpening{0.85f, 1.25f, 2.35f};
constexpr Opening doorOpening{1.25f, 0.1f, 2.3f};
constexpr Opening shopOpening{2.0f, 0.1f, 2.35f};

/// The four faces between two rectangles.
Shape frame(const std::array<Vec3, 4>& outer, const std::array<Vec3, 4>& inner, Color color) {
    // Both rectangles must list their corners in the same order. A smaller inner one in the same
    // plane gives faces that look along +z; an equal one set further back gives a lining that
    // looks into the hole.
    Shape shape;
    for (int i = 0; i < 4; ++i) {
        shape.addFace({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]}, color);
    }
    return shape;
}

/// The dado of a ground-floor bay, on either side of a `gap` in its middle.
Shape dado(float width, float gap, const FacadeStyle& style) {
    // Ends below the window's lower edge at 1.25 m, so a bay with a window needs no gap.
    constexpr float height = 1.05f;
    if (!style.dado) return {};
    width += 0.02f;  // Meets its neighbour round a corner.
    if (gap == 0) return panel(width, height).moved(0, height / 2, 0.01f).painted(*style.dado);
    // For a bay of 2.9 m and the door's gap of 1.25 m, each half is 0.835 m wide and centred at x
    // = 1.04, from the door's edge at 0.625 to just past the bay's end.
    return panel((width - gap) / 2, height)
        .moved((width + gap) / 4, height / 2, 0.01f)
        .mirrored()
        .painted(*style.dado);
}

/// The backing overlaps the hole, so that no gap shows from afar, where the reveals are left out.
Piece piercedBay(float width, const Opening& hole, Color backing, const FacadeStyle& style) {
    // The bay has to be wider than the hole, or the side faces of the frame turn over.
    const Opening bay{width, 0, storeyHeight};
    return {.body = frame(bay.corners(), hole.corners(), style.wall) +
                    panel(hole.width + 0.7f, hole.height() + 0.3f)
                        .moved(0, hole.bottom + hole.height() / 2, -recess)
                        .painted(backing),
            .detail = frame(hole.corners(), hole.corners(-recess), style.trim.shaded(0.9f))};
}

/// A bar that juts from the wall, centred at height `y`.
Shape ledge(Vec3 size, float y, Color color) {
    // Half the depth forward puts the back on the wall's plane, where its face would be hidden and
    // is dropped.
    return box(size).without(-axis::forward).moved(0, y, size.z / 2).painted(color);
}

Shape lintel(const Opening& hole) {
    return ledge({hole.width + 0.45f, 0.15f, 0.08f}, hole.top + 0.075f, palette::wood);
}

Shape shutters(const Opening& hole, Color color) {
    const Shape leaf = panel(hole.width / 2, hole.height()).painted(color) +
                       panel(hole.width * 0.3f, hole.height() * 0.75f)
                           .moved(0, 0, 0.012f)
                           .painted(color.shaded(0.78f));
    // The leaf is half as wide as the hole, so a centre at 0.75 of the hole's width puts its inner
    // edge on the hole's edge. The turn moves the edges of a window's leaf by about 0.03 m, and
    // the 0.06 m offset keeps them clear of the wall.
    return leaf.turned(0, -9, 0)
        .moved(hole.width * 0.75f, hole.bottom + hole.height() / 2, 0.06f)
        .mirrored();
}

Piece windowBay(float width, const FacadeStyle& style, Random& random) {
    const Opening& hole = windowOpening;
    Piece bay = piercedBay(width, hole, palette::interior, style);
    bay.detail += ledge({hole.width + 0.3f, 0.1f, 0.14f}, hole.bottom - 0.05f, style.trim);
    // The bars sit inside the hole, 0.06 m in front of the backing, with the crossbar a little
    // above the middle.
    bay.detail += (panel(0.05f, hole.height()) + panel(hole.width, 0.05f).moved(0, 0.15f, 0))
                      .moved(0, hole.bottom + hole.height() / 2, 0.06f - recess)
                      .painted(style.joinery);
    bay.detail += random.chance(0.55f) ? shutters(hole, style.joinery) : lintel(hole);
    return bay;
}

Piece doorBay(float width, const FacadeStyle& style, Random& random) {
    const Opening& hole = doorOpening;
    // The backing takes the joinery's colour and serves as the door itself; the inlays lie 0.015 m
    // in front of it.
    Piece bay = piercedBay(width, hole, style.joinery, style);
    const Shape inlay = panel(0.4f, 0.8f).moved(0.29f, 0.72f, 0.015f - recess);
    bay.detail += inlay.repeated(2, {0, 0.98f, 0}).mirrored().painted(style.joinery.shaded(0.72f));
    // Half the hole, 0.625, and half the post, 0.1, make 0.725, so the posts flank the hole
    // without covering it.
    bay.detail += ledge({0.2f, 2.3f, 0.1f}, 1.15f, style.trim).moved(0.725f, 0, 0).mirrored();
    // The step's top at 0.12 just covers the hole's lower edge at 0.1.
    bay.detail += ledge({1.8f, 0.2f, 0.45f}, 0.02f, palette::stone);
    if (random.chance(0.5f)) {
        bay.detail += awning(2, 0.9f, 0.35f, anyCloth(random)).moved(0, 2.85f, 0);
    } else {
        bay.detail += lantern().moved(1.12f, 2.45f, 0);
    }
    bay.detail += ledge({1.85f, 0.2f, 0.14f}, hole.top + 0.1f, style.trim);
    return bay;
}

Piece shopBay(float width, const FacadeStyle& style, Random& random) {
    const Opening& hole = shopOpening;
    // A separate draw from the awning's cloth below, so the two colours can differ.
    const Color shutter = lerp(anyCloth(random), palette::steel, 0.45f);
    Piece bay = piercedBay(width, hole, shutter, style);
    bay.detail += panel(hole.width, 0.05f)
                      .moved(0, 0.35f, 0.015f - recess)
                      .repeated(7, {0, 0.28f, 0})
                      .painted(shutter.shaded(0.7f));
    bay.detail += awning(2.6f, 1.5f, 0.45f, anyCloth(random)).moved(0, 2.95f, 0);
    bay.detail += rod({1.25f, 1.8f, 0}, {1.25f, 2.48f, 1.45f}, 0.03f, 3)
                      .mirrored()
                      .painted(palette::darkWood);
    return bay;
}

Piece balconyBay(float width, const FacadeStyle& style, Random& random) {
    Piece bay = piercedBay(width, doorOpening, palette::interior, style);
    // Eight at steps of 0.271 run from x = -0.95 to 0.947, which fills the rail evenly. They are
    // bare panels, hence two-sided to be seen from the room as well.
    const Shape baluster = panel(0.06f, 0.85f).twoSided().moved(-0.95f, 0.55f, 0.8f);
    bay.detail += ledge({2.1f, 0.14f, 0.9f}, 0.07f, palette::wood) + lintel(doorOpening);
    // The side rails pass an empty colour because painted() covers the whole railing afterwards.
    bay.detail +=
        (baluster.repeated(8, {0.271f, 0, 0}) + box({2.05f, 0.07f, 0.08f}).moved(0, 1, 0.8f) +
         ledge({0.07f, 0.07f, 0.8f}, 1, {}).moved(0.98f, 0, 0).mirrored())
            .painted(style.joinery);
    // The struts start 0.6 m below this storey's floor, so they lie over the wall of the storey
    // beneath.
    bay.detail +=
        rod({0.8f, -0.6f, 0}, {0.8f, 0, 0.7f}, 0.06f, 3).mirrored().painted(palette::darkWood);
    if (random.chance(0.6f)) bay.detail += rug(0.9f, 1.2f, random).moved(0.3f, 1.05f, 0.92f);
    return bay;
}

Piece blankBay(float width, bool atStreet, const FacadeStyle& style, Random& random) {
    return {.body = panel(width, storeyHeight).moved(0, storeyHeight / 2, 0).painted(style.wall),
            .detail = anyWallFitting(style.wall, atStreet, random)};
}

Piece plainBay(float width, bool atStreet, Aspect aspect, const FacadeStyle& style,
               Random& random) {
    const bool window = random.chance(aspect == Aspect::front ? 0.9f : 0.5f);
    return window ? windowBay(width, style, random) : blankBay(width, atStreet, style, random);
}

Piece streetBay(float width, Aspect aspect, bool entrance, const FacadeStyle& style,
                Random& random) {
    // The chance comes last on purpose of order: it is drawn only for a front bay that is not the
    // entrance, in a style with shops, and other bays use up no number here.
    const bool shop = !entrance && aspect == Aspect::front && style.shops && random.chance(0.45f);
    Piece bay = entrance ? doorBay(width, style, random)
                : shop   ? shopBay(width, style, random)
                         : plainBay(width, true, aspect, style, random);
    bay.detail += dado(width, entrance ? doorOpening.width : shop ? shopOpening.width : 0, style);
    return bay;
}

Piece upperBay(float width, Aspect aspect, bool entrance, const FacadeStyle& style,
               Random& random) {
    if (entrance && random.chance(0.6f)) return balconyBay(width, style, random);
    return plainBay(width, false, aspect, style, random);
}

}  // namespace

Piece facade(float width, int storey, Aspect aspect, const FacadeStyle& style, Random& random) {
    // The added 0.1 lets a wall slightly short of a whole number of bays still count it: 5.6 m
    // gives 2.03, so two bays of 2.8 m. A narrow wall gets one bay.
    const int bays = std::max(1, static_cast<int>(width / bayWidth + 0.1f));
    const float pitch = width / bays;
    // No bay has index -1, so a side gets neither door nor balcony. Each storey draws anew, so a
    // balcony need not stand above the door.
    const int entrance = aspect == Aspect::front ? random.range(0, bays) : -1;
    const auto bay = storey == 0 ? streetBay : upperBay;
    Piece piece;
    for (int i = 0; i < bays; ++i) {
        // Measures to the middle of each bay: a wall of 8.7 m puts three at -2.9, 0 and 2.9.
        piece.add(bay(pitch, aspect, i == entrance, style, random),
                  {(i + 0.5f) * pitch - width / 2, 0, 0});
    }
    return piece;
}

}  // namespace content::scenery
