#pragma once

#include "engine/mesh/shape.h"

// The player's hands, in millimetres. A hand is modelled round a bar that runs along y through the
// origin, with its forefinger uppermost and its knuckles towards z.
namespace content::weapons {

enum class Side { right, left };

enum class Fingers {
    closed,
    onTrigger,
    cupped,    ///< Half closed, thumb forward: over the other fist, or round something stout.
    cradling,  ///< Under a fore-end, thumb along it.
};

struct Grasp {
    Fingers fingers = Fingers::closed;
    engine::Vec2 girth{15, 24};  ///< Half the bar's size along x and z.

    bool operator==(const Grasp&) const = default;
};

engine::Shape hand(Side side, const Grasp& grasp);
engine::Vec3 wrist(Side side, const Grasp& grasp);
/// Runs along z from the wrist, far enough to leave the picture.
engine::Shape forearm(Side side);

}  // namespace content::weapons
