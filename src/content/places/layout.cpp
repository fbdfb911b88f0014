/*
 * Reads layout entries and turns them into placements on the terrain. `readEntry` sends each entry
 * to the reader for its form, and clusters come back to it with a `Frame` that carries their
 * position, heading and depth. Single pieces, row spans and scattered pieces all pass through
 * `seat`, which fixes options and pose, and then `add`, which records the placement and claims its
 * ground. Scatters test those claims through `isFree`, so the order of entries matters.
 */
#include "content/places/layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/places/layout_values.h"
#include "engine/math/random.h"
#include "engine/platform/error.h"

namespace content {

using namespace engine;
using namespace scenery;

namespace {

constexpr int variantsOfAProp = 8;
constexpr int deepestNesting = 4;
constexpr int triesPerScatteredPiece = 4;

/// Chance comes from where a thing stands, so that editing one entry leaves the others alone.
Random randomAt(Vec2 point) {
    // Positions are rounded to a tenth of a metre, so points that round alike share one sequence:
    // (12.34, 5) gives 123 * 100003 + 50 = 12300419.
    return Random(
        static_cast<std::uint64_t>(std::lround(point.x * 10) * 100003 + std::lround(point.y * 10)));
}

const PieceKind& readKind(const DataNode& name) {
    const PieceKind* kind = findPieceKind(name.text());
    // `fail` must not return, since `kind` is dereferenced next.
    if (!kind) name.fail(fmt::format("unknown piece \"{}\"", name.text()));
    return *kind;
}

PieceOptions readOptions(const DataNode& entry) {
    const auto metres = [&](std::string_view field) {
        // Zero stands for a size left out. It lies below the smallest size that can be given, so
        // the two cannot be confused.
        return entry[field].numberInOr(0.1f, 500, 0);
    };
    PieceOptions options{
        .width = metres("width"), .depth = metres("depth"), .height = metres("height")};
    if (entry.has("storeys")) options.storeys = entry["storeys"].integerIn(1, 4);
    if (entry.has("color")) options.color = readColor(entry["color"]);
    options.stairs = entry["stairs"].booleanOr(false);
    options.shops = entry["shops"].booleanOr(true);
    options.posts = entry["posts"].booleanOr(false);
    return options;
}

}  // namespace

Vec2 Layout::Frame::toMap(Vec2 point) const {
    const float sine = std::sin(toRadians(turn)), cosine = std::cos(toRadians(turn));
    // A positive turn takes x towards -y: at 90 degrees, (1, 0) becomes (0, -1). `readSpan`
    // negates `run.y` to match.
    return origin + Vec2{point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

Layout::Layout(const Terrain& terrain)
    : terrain_(terrain), clusters_(DataNode::load("clusters.json")) {}

std::vector<Placement> Layout::read(const DataNode& entries) {
    for (const DataNode& entry : entries.items()) readEntry(entry, {});
    // Only the placements are handed over and cleared. The claims stay, so scatters in a later
    // call still avoid these pieces.
    return std::exchange(placements_, {});
}

void Layout::readEntry(const DataNode& entry, const Frame& frame) {
    if (entry.has("cluster")) return readCluster(entry, frame);
    entry.allowOnly({"piece", "at", "turn", "along", "scatter", "count", "margin", "anywhere",
                     "lift", "scale", "width", "depth", "height", "storeys", "stairs", "shops",
                     "posts", "color", "seed"});
    if (entry.has("along")) return readRow(entry, frame);
    if (entry.has("scatter")) return readScatter(entry, frame);
    add(seat(entry, frame.toMap(readPoint(entry["at"])), frame.turn + readTurn(entry["turn"])));
}

void Layout::readCluster(const DataNode& entry, const Frame& frame) {
    entry.allowOnly({"cluster", "at", "turn"});
    const DataNode name = entry["cluster"];
    if (!clusters_.has(name.text())) name.fail(fmt::format("unknown cluster \"{}\"", name.text()));
    // Clusters may stand four deep. The limit also ends the recursion of a cluster that contains
    // itself.
    if (frame.nesting >= deepestNesting) name.fail("clusters nest too deeply");
    const Frame inner{frame.toMap(readPoint(entry["at"])), frame.turn + readTurn(entry["turn"]),
                      frame.nesting + 1};
    for (const DataNode& member : clusters_[name.text()].items()) readEntry(member, inner);
}

void Layout::readRow(const DataNode& entry, const Frame& frame) {
    const PieceKind& kind = readKind(entry["piece"]);
    const float usualWidth = kind.completed(readOptions(entry)).width;
    if (usualWidth == 0) entry["width"].fail("a row of this piece needs a width to space it by");
    const float unevenness = kind.footprint == Footprint::setBack ? 0.16f : 0;
    const Outline line = readLine(entry["along"]);
    for (std::size_t leg = 1; leg < line.size(); ++leg) {
        const Vec2 start = frame.toMap(line[leg - 1]), end = frame.toMap(line[leg]);
        // Pieces are stretched to fill the leg: 11 m at a usual width of 4 m gives 3 pieces of
        // about 3.67 m. A short leg still gets one.
        const int count = std::max(1, roundToInt(distance(start, end) / usualWidth));
        Random random = randomAt(start);
        Vec2 from = start;
        for (int i = 1; i <= count; ++i) {
            // The last joint is never shifted, so the row ends exactly on the leg's end. Inner
            // joints move by at most 0.16 of a piece, too little to swap places.
            const float shift = i < count ? random.range(-unevenness, unevenness) : 0;
            const Vec2 to = lerp(start, end, (i + shift) / count);
            readSpan(entry, std::exchange(from, to), to);
        }
    }
}

void Layout::readSpan(const DataNode& entry, Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    const Frame span{(from + to) / 2.0f, toDegrees(std::atan2(-run.y, run.x))};
    Placement placement = seat(entry, span.origin, span.turn);
    PieceOptions& options = placement.options;
    options.width = length(run);
    if (placement.kind->footprint == Footprint::setBack) {
        const float setBack = randomAt(from).range(0.0f, 0.7f);
        // The depth shrinks by as much as the front moves back, so the rear stays in line. A depth
        // of 10 m set back by 0.5 m becomes 9.5 m, centred 5.25 m behind the line and still ending
        // at 10 m.
        options.depth -= setBack;
        placement.pose.position = terrain_.groundAt(span.toMap({0, -setBack - options.depth / 2}));
    } else if (placement.kind->seat == Seat::upright) {
        const float low = terrain_.heightAt(from), high = terrain_.heightAt(to);
        // Replaces the ground height at the middle by the mean of the two ends, so that neighbours
        // meet at their shared joint. Ends at 2 m and 3 m over a 5 m span give a height of 2.5 m
        // and a climb of 0.2.
        placement.pose.position.y += (low + high) / 2 - terrain_.heightAt(span.origin);
        placement.climb = (high - low) / options.width;
    }
    add(placement);
}

void Layout::readScatter(const DataNode& entry, const Frame& frame) {
    const Rect area = readArea(entry["scatter"]);
    const float margin = entry["margin"].numberOr(0.6f);
    const bool anywhere = entry["anywhere"].booleanOr(false);
    int wanted = entry["count"].integerIn(1, 2000);
    // The count and the length of the name are mixed in so that scatters over one area can differ.
    Random random = randomAt(frame.toMap(area.min) + float(wanted + entry["piece"].text().size()));
    // The tries are bounded, so a crowded area may end up with fewer pieces than wanted.
    for (int tries = wanted * triesPerScatteredPiece; tries > 0 && wanted > 0; --tries) {
        const Vec2 point = frame.toMap(area.at({random.value(), random.value()}));
        // Drawn before the test, so that a refused point does not shift the random values of later
        // tries.
        const float turn = random.range(0.0f, 360.0f), scale = random.range(0.75f, 1.25f);
        if (!anywhere && !isFree(point, margin)) continue;
        Placement placement = seat(entry, point, turn);
        placement.pose.scale *= scale;
        add(placement);
        --wanted;
    }
}

Placement Layout::seat(const DataNode& entry, Vec2 point, float turn) const {
    const PieceKind& kind = readKind(entry["piece"]);
    PieceOptions options = kind.completed(readOptions(entry));
    options.seed = entry["seed"].integerOr(
        randomAt(point).range(0, kind.seat == Seat::upright ? 100000 : variantsOfAProp));
    const float lift = entry.has("lift") ? readCoordinate(entry["lift"]) : 0;
    Pose pose{terrain_.groundAt(point) + axis::up * lift, euler(0, turn, 0)};
    if (entry.has("scale")) pose.scale *= entry["scale"].numberIn(0.1f, 20);
    if (kind.seat == Seat::prop) {
        // The turn is applied first and the tilt after it; the other way round, the turn would
        // swing the tilt away from the slope.
        pose.rotation = rotationBetween(axis::up, terrain_.normalAt(point)) * pose.rotation;
    }
    return {&kind, options, pose};
}

void Layout::add(const Placement& placement) {
    placements_.push_back(placement);
    const auto& [kind, options, pose, climb] = placement;
    // A piece without a depth claims a square.
    const float depth = options.depth > 0 ? options.depth : options.width;
    if (kind->footprint == Footprint::overhead) return;
    // The frame is kept inverted, since claims are only ever asked about points of the map.
    claims_.push_back({{{pose.position.x, pose.position.z}, -toEuler(pose.rotation).y},
                       glm::max(Vec2{options.width, depth} * pose.scale.x / 2.0f, 0.7f)});
}

bool Layout::isFree(Vec2 point, float margin) const {
    const auto covers = [&](const Claim& claim) {
        const Vec2 offset = point - claim.frame.origin, reach = claim.halfSize + margin;
        // A cheap test against the circle round the box's corners comes before the sines of
        // `toMap`. Half sizes of 2 and 1 with a margin of 0.6 reach 2.6 and 1.6, so an offset of 4
        // m is out at once, as 16 > 9.32.
        if (dot(offset, offset) > dot(reach, reach)) return false;
        // The frame has no origin here because `offset` is already relative to the claim.
        const Vec2 local = glm::abs(Frame{.turn = claim.frame.turn}.toMap(offset));
        return local.x < reach.x && local.y < reach.y;
    };
    return std::ranges::none_of(claims_, covers) && !terrain_.isOnRoad(point, margin);
}

}  // namespace content
