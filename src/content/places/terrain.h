#pragma once

#include "engine/math/rect.h"
#include "engine/mesh/outline.h"
#include "engine/mesh/shape.h"
#include "engine/platform/data_node.h"

namespace content {

/// The lie of a place's land: a square of rolling ground round the origin, levelled where it is
/// built on, and dunes from there to the horizon.
class Terrain {
public:
    struct Road {
        engine::Outline line;
        float width;  ///< Metres.
        engine::Color color;
    };

    /// Ground that is paved with slabs.
    struct Apron {
        engine::Rect area;
        engine::Color color;
    };

    explicit Terrain(const engine::DataNode& data);

    /// The square that can be walked on, as (x, z).
    engine::Rect area() const { return {engine::Vec2{-reach_}, engine::Vec2{reach_}}; }
    const std::vector<Road>& roads() const { return roads_; }
    const std::vector<Apron>& aprons() const { return aprons_; }
    /// Aprons count as roads.
    bool isOnRoad(engine::Vec2 point, float margin) const;

    /// Inside `area()`, exactly the height of the surface that is drawn and walked on.
    float heightAt(engine::Vec2 point) const;
    engine::Vec3 groundAt(engine::Vec2 point) const { return {point.x, heightAt(point), point.y}; }
    engine::Vec3 normalAt(engine::Vec2 point) const;

    /// Both are white.
    engine::Shape ground() const;
    engine::Shape dunes() const;

private:
    /// Ground held at one height, which blends back into the land around it.
    struct Flat {
        engine::Rect area;
        float height, blend;
    };
    /// A hill, or a hollow when its height is negative.
    struct Mound {
        engine::Vec2 centre;
        float radius, height;
    };

    float designedHeight(engine::Vec2 point) const;
    engine::Vec3 corner(int column, int row) const;

    float reach_;  ///< Metres from the origin to each side.
    float roll_;   ///< Metres from hollow to crest, roughly.
    int cells_;    ///< Along each side.
    std::vector<Flat> flats_;
    std::vector<Mound> mounds_;
    std::vector<Road> roads_;
    std::vector<Apron> aprons_;
    std::vector<float> heights_;  ///< At each corner of the grid, row after row.
};

}  // namespace content
