/*
 * Turns the nodes of a layout file into colours, coordinates, outlines and rectangles, and gives
 * two geometric helpers for the lines so read. The readers build on one another: an area is a line
 * of two points, a line is a list of points, and a point is a pair of range-checked coordinates.
 */
#include "content/places/layout_values.h"

#include <algorithm>

#include "content/models/palette.h"

namespace content {

using namespace engine;

// A name missing from this table is no colour to a layout file, even if the palette has it.
Color readColor(const DataNode& node) {
    using namespace palette;
    if (node.text().starts_with('#')) return node.color();
    return node.choice<Color>({{"sand", sand},           {"paleSand", paleSand},
                               {"ochre", ochre},         {"terracotta", terracotta},
                               {"dirt", dirt},           {"stone", stone},
                               {"redRock", redRock},     {"concrete", concrete},
                               {"asphalt", asphalt},     {"whitewash", whitewash},
                               {"plaster", plaster},     {"rosePlaster", rosePlaster},
                               {"mudBrick", mudBrick},   {"teal", teal},
                               {"paleTeal", paleTeal},   {"indigo", indigo},
                               {"saffron", saffron},     {"plum", plum},
                               {"canvas", canvas},       {"leaf", leaf},
                               {"scrub", scrub},         {"straw", straw},
                               {"wood", wood},           {"olive", olive},
                               {"desertTan", desertTan}, {"steel", steel},
                               {"rust", rust},           {"soot", soot},
                               {"dustyRock", dustyRock}, {"darkRock", darkRock},
                               {"gravel", gravel}});
}

float readCoordinate(const DataNode& node) {
    constexpr float farthest = 2000;  // Metres; beyond the horizon of every place.
    return node.numberIn(-farthest, farthest);
}

Vec2 readPoint(const DataNode& node) {
    if (node.items().size() != 2) node.fail("expected [x, z]");
    return {readCoordinate(node[0]), readCoordinate(node[1])};
}

float readTurn(const DataNode& node) {
    return node.exists() ? node.numberIn(-360, 360) : 0;
}

Outline readLine(const DataNode& node) {
    Outline line;
    for (const DataNode& point : node.items()) {
        // A repeated point would make a leg of no length, and `distanceToSegment` and `rounded`
        // both divide by the length of a leg. Only neighbours are compared, so a line may still
        // end where it began.
        if (!line.empty() && line.back() == readPoint(point))
            point.fail("repeats the point before it");
        line.push_back(readPoint(point));
    }
    if (line.size() < 2) node.fail("expected at least two points");
    return line;
}

Rect readArea(const DataNode& node) {
    const Outline corners = readLine(node);
    if (corners.size() != 2) node.fail("expected two opposite corners");
    // The corners may come in either order: (5, -2) and (1, 8) give a minimum of (1, -2) and a
    // maximum of (5, 8).
    return {glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1])};
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    // The quotient is how far along the segment the point's perpendicular falls, 0 at `from` and 1
    // at `to`. The two ends must differ.
    return distance(point, lerp(from, to, dot(point - from, run) / dot(run, run)));
}

Outline rounded(Outline line) {
    constexpr float deepestCut = 7;  // Metres; keeps long straights straight.
    // Each pass swaps an inner corner for two points and keeps both ends, so 3 points become 4,
    // then 6, then 10.
    for (int pass = 0; pass < 3; ++pass) {
        Outline cut{line.front()};
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            for (Vec2 neighbour : {line[i - 1], line[i + 1]}) {
                // The cut is a quarter of the leg, but at most 7, 3.5 and 1.75 metres in the three
                // passes. On a leg of 40 metres the first pass goes 0.175 of the way, not 0.25.
                const float most = deepestCut / (1 << pass) / distance(line[i], neighbour);
                cut.push_back(lerp(line[i], neighbour, std::min(0.25f, most)));
            }
        }
        cut.push_back(line.back());
        line = std::move(cut);
    }
    return line;
}

}  // namespace content
