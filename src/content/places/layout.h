#pragma once

#include "content/models/scenery/piece_kinds.h"
#include "content/places/terrain.h"

namespace content {

/// One piece of scenery, and where it goes.
struct Placement {
    const scenery::PieceKind* kind;
    scenery::PieceOptions options;
    engine::Pose pose;
    float climb = 0;  ///< Metres that it rises for each metre along its x axis, as part of a row.
};

/// Turns the entries of a layout (single pieces, rows, scatters and clusters; see docs/places.md)
/// into placements seated on a terrain.
class Layout {
public:
    explicit Layout(const Terrain& terrain);

    /// Reads a list of entries. A scatter keeps clear of roads and of whatever was read before it.
    std::vector<Placement> read(const engine::DataNode& entries);

private:
    /// The position and heading on the map that an entry's coordinates are relative to.
    struct Frame {
        engine::Vec2 origin;
        float turn = 0;
        int nesting = 0;

        engine::Vec2 toMap(engine::Vec2 point) const;
    };
    /// Ground that a scatter must leave free.
    struct Claim {
        Frame frame;
        engine::Vec2 halfSize;
    };

    void readEntry(const engine::DataNode& entry, const Frame& frame);
    void readCluster(const engine::DataNode& entry, const Frame& frame);
    void readRow(const engine::DataNode& entry, const Frame& frame);
    void readSpan(const engine::DataNode& entry, engine::Vec2 from, engine::Vec2 to);
    void readScatter(const engine::DataNode& entry, const Frame& frame);
    /// The entry's piece with its options, seated at a point of the map.
    Placement seat(const engine::DataNode& entry, engine::Vec2 point, float turn) const;
    void add(const Placement& placement);
    bool isFree(engine::Vec2 point, float margin) const;

    const Terrain& terrain_;
    engine::DataNode clusters_;
    std::vector<Claim> claims_;
    std::vector<Placement> placements_;
};

}  // namespace content
