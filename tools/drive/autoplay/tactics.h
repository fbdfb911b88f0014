#pragma once

#include "engine/math/vector.h"

namespace drive {

/// How a weapon is made to fire.
enum class Trigger {
    hold,     ///< Only while on the target.
    spin,     ///< From the moment a target is seen, since it takes time to start.
    release,  ///< Held to draw, and let go on the target.
};

/// How to fight with the rig and the weapon that are in hand.
struct Tactics {
    bool walks = false;
    /// The camera swings about the body, so only the body tells steadily what can be hit.
    bool seesFromBody = false;
    bool snipes = false;        ///< It keeps to a perch, and lets the enemy come into view.
    bool changesCover = false;  ///< It can only hop to the cover at its left or right.
    float range = 1000;   ///< Metres from which it opens fire; one that walks closes in first.
    float shotSpeed = 0;  ///< Metres a second, to lead a moving target by; 0 is instant.
    Trigger trigger = Trigger::hold;
    bool isDrawn = false;          ///< Letting a `Trigger::release` go would shoot.
    bool mustTrigger = false;      ///< Whatever it is looking at: a bomb waits to be set off.
    bool hasBetterWeapon = false;  ///< Time to change.
    bool allOutOfRounds = false;   ///< Time to find a crate.
    bool wantsReload = false;      ///< Worth doing in a lull.
    bool wantsSights = false;  ///< When a target is in range, and not yet aimed down the sights.
    bool isAiming = false;
    bool isCrouching = false;  ///< As the tutorial leaves it, at a quarter of its pace.
    /// The middle of the arc of a gun that cannot turn right round; zero for any other.
    engine::Vec3 front;
    bool wantsMissile = false;  ///< One of the rig's own is loaded, and locked on.

    /// Whether the trigger is down while a target is in sight.
    bool holdsTrigger(bool onTarget) const;
};

/// `againstArmour` says what the weapon should suit.
Tactics currentTactics(bool againstArmour);

}  // namespace drive
