/*
 * Builds a water tower: a straight lattice, four flights of stairs that wind round it, a deck with
 * a parapet, and a tank on struts above. One flight is modelled on the +z side, and each copy is
 * raised by one rise and turned a further quarter, so that it starts at the landing of the one
 * before. The constants here tie stairs, landings and parapet together, so the way on to the deck
 * stays open only while they agree.
 */
#include "content/models/scenery/steelwork.h"

namespace content::scenery {

using namespace engine;

namespace {

constexpr float half = 3.5f;  ///< Metres from the middle of the deck to its edge.
constexpr float stairWidth = 1.9f, outer = half + stairWidth;
constexpr float stairHead = 1.4f;  ///< The x at which a flight meets its landing.

/// Climbs `rise` along the tower's +z side towards +x, to a landing round the corner.
Piece flight(float rise) {
    // Treads rise about 0.25 m: a rise of 3 gives twelve, each 0.41 m deep.
    const int treads = roundToInt(rise / 0.25f);
    const Vec3 foot{-half, 0, 0}, head{stairHead, rise, 0}, step = (head - foot) / float(treads);
    const Vec3 inside{0, 0, half}, outside{0, 0, outer}, middle = (inside + outside) / 2.0f;
    const Shape landing = boxBetween(head + inside, {outer, rise - 0.15f, outer});
    // The hull replaces the treads with a smooth ramp 0.15 thick, so there are no steps to catch
    // on. Its upper surface passes through the middle of each tread.
    Piece piece{
        .body = landing.painted(palette::steel),
        .hull = landing +
                extrude({{foot.x, 0}, {head.x, rise}, {head.x, rise - 0.15f}, {foot.x, -0.15f}},
                        stairWidth)
                    .moved(middle)};
    piece.body += box({step.x, 0.06f, stairWidth})
                      .moved(foot + middle + step / 2.0f)
                      .repeated(treads, step)
                      .painted(palette::steel) +
                  beam(foot + inside, head + inside, {0.08f, 0.3f})
                      .repeated(2, outside - inside)
                      .painted(palette::rust);
    const Vec3 corner{outer, rise, outer};
    // Two sides of the flight and two of the landing. The edge where the next flight begins, or
    // where the deck lies at the top, gets no rail.
    const std::array<std::pair<Vec3, Vec3>, 4> edges{{{foot + inside, head + inside},
                                                      {foot + outside, head + outside},
                                                      {head + outside, corner},
                                                      {corner, {outer, rise, half}}}};
    for (const auto& [from, to] : edges) {
        piece.detail += railing(from, to).painted(palette::saffron);
        // The hull takes the top bar alone, while the posts and the middle rail are only seen.
        piece.hull += handrail(from, to);
    }
    return piece;
}

Shape cistern() {
    constexpr int sides = 14;
    constexpr float radius = 4.3f;
    // The rings at 1.7 and 3.3 look redundant on a straight wall, but they split it so that one
    // row of faces, centred at 2.5, can take the pale band.
    return lathe({{0.5f, -0.5f}, {radius, 0.5f}, {radius, 1.7f}, {radius, 3.3f}, {radius, 4.5f}},
                 sides)
               .paintedBy([](const Face& face) {
                   const float y = face.centre().y;
                   return y > 1.7f && y < 3.3f ? palette::whitewash : palette::paleTeal;
               })
               .varied(0.04f) +
           lathe({{radius + 0.35f, 4.4f}, {0.3f, 6.2f}, {0, 7.2f}}, sides)
               .painted(palette::terracotta);
}

}  // namespace

Piece waterTower(const PieceOptions& options) {
    constexpr int flights = 4;
    constexpr float headroom = 3.6f, parapet = 0.85f;
    const float deck = options.height, rise = deck / flights;
    // Base and top are equal, so the legs are upright, a quarter of a metre inside the deck's
    // edge. One bay for each flight keeps the bracing in step with the landings.
    Piece piece = lattice(half * 2 - 0.5f, half * 2 - 0.5f, deck - 0.15f, flights, palette::rust);
    // The turns are 90, 180, 270 and 360 degrees, so the last flight arrives on the +z side, level
    // with the deck.
    for (int i = 0; i < flights; ++i) piece.add(flight(rise), {0, rise * i, 0}, 90.0f * (i + 1));
    piece.addSolid(
        boxBetween({-half, deck - 0.25f, -half}, {half, deck, half}).painted(palette::paleWood));
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // On that side the parapet stops at 1.4 instead of 3.5, which leaves a gap of 2.1 m beside
        // the landing.
        const float end = turn == 0 ? stairHead : half;  // The last flight comes in on this side.
        piece.addSolid(boxBetween({-half, deck, half - 0.08f}, {end, deck + parapet, half})
                           .turned(0, turn, 0)
                           .painted(palette::teal));
        // The stripes sit on the parapet's inner side but are built to look outwards, so they need
        // both sides to be seen from the deck.
        piece.detail += ribs(end + half, parapet, 0.5f)
                            .moved((end - half) / 2, deck, half - 0.12f)
                            .twoSided()
                            .turned(0, turn, 0)
                            .painted(palette::teal.shaded(0.8f));
    }
    const Shape tank = cistern().moved(0, deck + headroom, 0);
    // The struts lean in from the deck's corners and end 0.5 above the tank's origin, about 3.8
    // from the axis and so inside its radius of 4.3.
    piece.body += tank + beam({half - 0.15f, deck, half - 0.15f},
                              {2.7f, deck + headroom + 0.5f, 2.7f}, Vec2{0.18f})
                             .ringed(4)
                             .painted(palette::rust);
    piece.hull += tank;
    piece.addSolid(cylinder(0.4f, deck - 0.3f, 6).standing().painted(palette::steel));
    return piece;
}

}  // namespace content::scenery
