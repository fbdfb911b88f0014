#pragma once

#include "engine/math/vector.h"

namespace drive {

/// How to fight with the rig and the weapon that are in hand.
struct Tactics {
    bool walks = false;
    /// The camera swings about the body, so only the body tells steadily what can be hit.
    bool seesFromBody = false;
    bool changesCover = false;  ///< It can only hop to the cover at its left or right.
    float range = 1000;        ///< Metres from which it opens fire; one that walks closes in first.
    float shotSpeed = 0;       ///< Metres a second, to lead a moving target by; 0 is instant.
    bool outOfRounds = false;  ///< Time to change weapon.
    bool wantsReload = false;  ///< Worth doing in a lull.
    bool wantsSights = false;  ///< When a target is in range, and not yet aimed down the sights.
    bool isAiming = false;
    /// The middle of the arc of a gun that cannot turn right round; zero for any other.
    engine::Vec3 front;
    bool wantsMissile = false;  ///< One of the rig's own is loaded, and locked on.
};

Tactics currentTactics();

}  // namespace drive
