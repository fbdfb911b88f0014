#pragma once

#include <span>
#include <string_view>

#include "content/models/scenery/piece.h"

namespace content::scenery {

/// How a piece meets the ground.
enum class Seat {
    upright,  ///< Built on the level, each one unique.
    prop,     ///< Lies with the slope, and comes in a few variants that share their meshes.
    plant,    ///< Upright, in a few variants.
};

/// How a piece takes up ground among others that a layout places.
enum class Footprint {
    solid,     ///< Keeps scattered pieces off its ground.
    overhead,  ///< Hangs above ground that others may use.
    setBack,   ///< Solid; in a row, each stands a little behind the line and spaced unevenly.
};

/// A piece as layouts know it.
struct PieceKind {
    std::string_view name;
    Piece (*build)(const PieceOptions&);
    engine::Vec3 size;  ///< Default width, height and depth.
    Surface surface;
    Seat seat;
    float detailDistance;  ///< Metres within which its detail is drawn.
    Footprint footprint = Footprint::solid;

    /// `options` with this kind's sizes wherever it has none.
    PieceOptions completed(PieceOptions options) const;
    /// Bakes the shade into a piece of this kind.
    Model finish(const Piece& piece) const;
    Model model(const PieceOptions& options = {}) const {
        return finish(build(completed(options)));
    }
};

std::span<const PieceKind> pieceKinds();
/// Null for an unknown name.
const PieceKind* findPieceKind(std::string_view name);

}  // namespace content::scenery
