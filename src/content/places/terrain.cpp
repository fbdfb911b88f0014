/*
 * Works out the height of a place's land and makes the meshes of it. The constructor reads the
 * data and samples `designedHeight` at the corners of a square grid. Inside the square, `heightAt`
 * then reads heights off that grid, as `ground` does for its triangles, so the two agree; outside
 * it, the designed height is used directly. Roads and aprons do not shape the land and serve only
 * for colour and for `isOnRoad`.
 */
#include "content/places/terrain.h"

#include <algorithm>
#include <cmath>

#include "content/models/palette.h"
#include "content/places/layout_values.h"

namespace content {

using namespace engine;

namespace {

constexpr float cellSize = 5;
/// Metres beyond the walkable square at which each ring of dunes lies.
constexpr std::array duneRings{0.0f, 14.0f, 34.0f, 62.0f, 100.0f, 160.0f, 260.0f, 480.0f, 900.0f};

/// In about -0.5..0.5, changing over `wavelength` metres.
float swell(Vec2 point, float wavelength) {
    // The offsets keep the origin off a lattice point of the noise, where Perlin noise has the
    // same value whatever the wavelength.
    return perlinNoise(point.x / wavelength + 71.3f, point.y / wavelength + 19.7f) - 0.5f;
}

}  // namespace

// The reach is rounded up to whole cells: 52 becomes 55, which makes 22 cells a side. `cells_` is
// worked out from `reach_`, so `reach_` must stay declared before it.
Terrain::Terrain(const DataNode& data)
    : reach_(cellSize * std::ceil(data["reach"].numberIn(20, 200) / cellSize)),
      roll_(data["roll"].numberIn(0, 20)),
      cells_(roundToInt(2 * reach_ / cellSize)) {
    data.allowOnly({"reach", "roll", "flats", "mounds", "roads", "aprons", "colors", "patches"});
    for (const DataNode& flat : data["flats"].itemsOrNone()) {
        flat.allowOnly({"area", "height", "blend"});
        flats_.push_back({readArea(flat["area"]), flat["height"].numberInOr(-50, 50, 0),
                          flat["blend"].numberIn(1, 100)});
    }
    for (const DataNode& mound : data["mounds"].itemsOrNone()) {
        mound.allowOnly({"at", "radius", "height"});
        mounds_.push_back({mound["at"].vec2(), mound["radius"].numberIn(cellSize, 200),
                           mound["height"].numberIn(-50, 50)});
    }
    for (const DataNode& road : data["roads"].itemsOrNone()) {
        road.allowOnly({"along", "width", "color"});
        roads_.push_back({rounded(readLine(road["along"])), road["width"].numberIn(1, 60),
                          road.has("color") ? readColor(road["color"]) : palette::dirt});
    }
    for (const DataNode& apron : data["aprons"].itemsOrNone()) {
        apron.allowOnly({"area", "color"});
        aprons_.push_back({readArea(apron["area"]), readColor(apron["color"])});
    }
    // Comes after the flats and mounds have been read, since `designedHeight` goes through both.
    // There is one more corner than cells in each direction.
    for (int row = 0; row <= cells_; ++row) {
        for (int column = 0; column <= cells_; ++column) {
            heights_.push_back(designedHeight(Vec2{column, row} * cellSize - reach_));
        }
    }
}

// The order of the steps decides what wins: flats come last and so level mounds and dunes alike,
// and where two flats overlap the later one prevails.
float Terrain::designedHeight(Vec2 point) const {
    float height = roll_ * (swell(point, 46) + 0.35f * swell(point, 13));
    for (const auto& [centre, radius, rise] : mounds_) {
        height += rise * smoothStep(radius, 0, distance(point, centre));
    }
    // Negative inside the square. Taking the larger coordinate makes the dunes rise in step with
    // its straight sides.
    const float beyond = std::max(std::abs(point.x), std::abs(point.y)) - reach_;
    // About -1 to 1, and highest where the noise crosses its middle, which draws long ridges
    // instead of round hills.
    const float crest = 1 - 4 * std::abs(swell(point, 130));
    // The dunes begin 10 metres inside the edge, so there is no sudden step there, and have their
    // full height of about -8 to 20 metres from 150 metres beyond it.
    height += smoothStep(-10, 150, beyond) * (6 + 14 * crest);
    for (const auto& [area, level, blend] : flats_) {
        // Zero within the flat, as the clamped point is then the point itself. Halfway through the
        // blend, a level of 2 in land of 6 gives 4.
        const float outside = distance(point, glm::clamp(point, area.min, area.max));
        height = lerp(level, height, smoothStep(0, blend, outside));
    }
    return height;
}

Vec3 Terrain::corner(int column, int row) const {
    return {column * cellSize - reach_, heights_[row * (cells_ + 1) + column],
            row * cellSize - reach_};
}

float Terrain::heightAt(Vec2 point) const {
    if (!area().contains(point)) return designedHeight(point);
    const Vec2 grid = (point + reach_) / cellSize;
    // Held to the last cell, because a point on the far edge would otherwise need corners beyond
    // the grid.
    const glm::ivec2 cell = glm::min(glm::ivec2(grid), cells_ - 1);
    const Vec2 within = grid - Vec2(cell);
    // Each cell is two triangles that share the diagonal from its first corner to its last.
    const bool eastern = within.x > within.y;
    const float first = corner(cell.x, cell.y).y, last = corner(cell.x + 1, cell.y + 1).y;
    const float side = corner(cell.x + eastern, cell.y + !eastern).y;
    // With corners at first 0, side 2 and last 3, a point 0.6 east and 0.2 along the other way is
    // at 0 + 2 * 0.6 + 1 * 0.2 = 1.4. The diagonal must be the one that `ground` cuts along.
    return first + (side - first) * std::max(within.x, within.y) +
           (last - side) * std::min(within.x, within.y);
}

Vec3 Terrain::normalAt(Vec2 point) const {
    const auto fall = [&](Vec2 step) { return heightAt(point - step) - heightAt(point + step); };
    // Compares heights a metre to either side, hence the 2 for the distance between them. Land
    // that rises 0.5 per metre along x gives (-1, 2, 0) before normalizing.
    return normalized(Vec3{fall({1, 0}), 2, fall({0, 1})});
}

bool Terrain::isOnRoad(Vec2 point, float margin) const {
    for (const Road& road : roads_) {
        for (std::size_t i = 1; i < road.line.size(); ++i) {
            if (distanceToSegment(point, road.line[i - 1], road.line[i]) < road.width / 2 + margin)
                return true;
        }
    }
    return std::ranges::any_of(aprons_, [&](const Apron& apron) {
        return Rect{apron.area.min - margin, apron.area.max + margin}.contains(point);
    });
}

Shape Terrain::ground() const {
    Shape shape;
    for (int row = 0; row < cells_; ++row) {
        for (int column = 0; column < cells_; ++column) {
            const Vec3 first = corner(column, row), last = corner(column + 1, row + 1);
            shape.addFace({first, corner(column, row + 1), last});
            shape.addFace({first, last, corner(column + 1, row)});
        }
    }
    return shape;
}

Shape Terrain::dunes() const {
    Shape shape;
    for (int side = 0; side < 4; ++side) {
        const auto point = [&](int step, std::size_t ring) {
            // Outer rings gather their corners in twos and fours, to keep their facets broad.
            const int gather = ring == 0 ? 1 : ring < 4 ? 2 : 4;
            // In fours, steps 4 to 7 all fall on 4. The last step is left alone, so that a side
            // still ends at its corner and meets the next side.
            const int snapped = step == cells_ ? step : step / gather * gather;
            Vec2 at = Vec2{2.0f * snapped / cells_ - 1, 1} * (reach_ + duneRings[ring]);
            // A quarter turn, which carries the first side's points round to the other three.
            for (int turn = 0; turn < side; ++turn) at = {at.y, -at.x};
            return groundAt(at);
        };
        for (std::size_t ring = 1; ring < duneRings.size(); ++ring) {
            for (int step = 0; step < cells_; ++step) {
                const Vec3 first = point(step, ring - 1), last = point(step + 1, ring);
                shape.addFace({first, point(step, ring), last});
                shape.addFace({first, last, point(step + 1, ring - 1)});
            }
        }
    }
    return shape;
}

}  // namespace content
