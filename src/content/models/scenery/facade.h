#pragma once

#include "content/models/scenery/piece.h"
#include "engine/math/random.h"

namespace content::scenery {

inline constexpr float storeyHeight = 3.1f;

struct FacadeStyle {
    engine::Color wall;
    engine::Color trim;                 ///< Of sills and surrounds.
    engine::Color joinery;              ///< Of doors and shutters.
    std::optional<engine::Color> dado;  ///< A painted band along the foot of the wall.
    bool shops = true;
};

/// Which way a wall looks: a front has the door, the shops and the balconies.
enum class Aspect { front, side };

/// One storey of wall in the plane z = 0, looking along +z, with its openings and their fittings.
Piece facade(float width, int storey, Aspect aspect, const FacadeStyle& style,
             engine::Random& random);

}  // namespace content::scenery
