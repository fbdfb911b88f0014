#pragma once

namespace engine {
class Object;
}

namespace content::commando {

/// An extra joint between hips and chest. The legs' clips keep it facing ahead, so that the
/// weapon stays on its aim whichever way the hips turn.
inline constexpr char waistBone[] = "Waist";

/// The bones of the player's own figure, and the places on it for weapons, with z along the barrel.
struct Figure {
    engine::Object& chest;
    engine::Object& hand;
    engine::Object& back;
    engine::Object& thigh;
    engine::Object& pack;  ///< Inactive: what is stowed there is out of sight.
};

/// Stands him at the origin of `root`, with empty hands.
Figure addFigure(engine::Object& root);

}  // namespace content::commando
