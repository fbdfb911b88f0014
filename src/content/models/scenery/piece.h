#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/mesh/shape.h"

namespace engine {
class Object;
}

namespace content::scenery {

/// What a piece is made of, which decides the effect of a shot that hits it.
enum class Surface { masonry, wood, metal, soft };

/// What a layout may choose about a piece. Each kind has defaults, and ignores what it cannot vary.
struct PieceOptions {
    float width = 0;   ///< Metres along x.
    float depth = 0;   ///< Metres along z.
    float height = 0;  ///< Metres.
    int storeys = 0;   ///< 0 leaves it to the seed.
    bool stairs = false;
    bool shops = true;
    bool posts = false;  ///< An awning that stands on poles of its own, clear of any wall.
    std::optional<engine::Color> color;
    int seed = 0;

    bool operator==(const PieceOptions&) const = default;
};

/// A box that stops walkers and shots.
struct Blocker {
    engine::Vec3 centre;
    engine::Vec3 size;
    engine::Quat rotation;
    bool veil = false;  ///< Only hides what is behind it: shots, blasts and bodies pass.
};

/// A part of a piece that never keeps still, and so is not merged with the rest.
struct Motion {
    engine::Pose pose;
    std::function<void(engine::Object&)> build;  ///< Fills a child that stands at `pose`.
};

/// Scenery under construction. It stands on y = 0, centred, with its front towards +z.
struct Piece {
    engine::Shape body;    ///< Drawn at any distance.
    engine::Shape detail;  ///< Drawn from near by.
    engine::Shape glow;    ///< Flames and lamps, which keep their own colour in any light.
    std::vector<Blocker> blockers;
    engine::Shape hull;   ///< Blocks where boxes would not fit.
    bool flimsy = false;  ///< Its detail is too thin to cast a clean shadow, so casts none.
    std::vector<Motion> motions;

    /// Blocks the box between two opposite corners, or the one around a shape.
    void block(engine::Vec3 corner, engine::Vec3 opposite);
    void block(const engine::Shape& shape);
    /// Adds to the body, and blocks the box around it.
    void addSolid(const engine::Shape& shape);
    void add(const Piece& part, engine::Vec3 position = {}, float turn = 0);
};

/// A piece with its shade baked in, ready to be stood in a scene any number of times.
struct Model {
    std::string name;
    Surface surface = Surface::masonry;
    float detailDistance = 0;  ///< Metres.
    bool flimsy = false;
    engine::MeshPtr body, detail, glow, hull;  ///< Each may be null.
    std::vector<Blocker> blockers;
    std::vector<Motion> motions;

    /// Adds a static copy, with its colliders, as a child of `parent`.
    engine::Object& standIn(engine::Object& parent, const engine::Pose& pose = {}) const;
};

}  // namespace content::scenery
