#pragma once

#include "content/models/people/stance.h"

namespace content::human {

/// How a person handles his weapon.
enum class Drill {
    rifle,
    launcher,  ///< Carried on the shoulder.
    grenades,  ///< Keeps a carbine in the right hand, and throws with the left.
};

inline constexpr Gait walkGait{
    .speed = 1.1f, .cycle = 1.05f, .contact = 0.6f, .lift = 0.06f, .toeOff = 35};
inline constexpr Gait runGait{
    .speed = 3.6f, .cycle = 0.68f, .contact = 0.35f, .lift = 0.24f, .toeOff = 55};

/// At ease, with the weapon across the body.
Stance standing(Drill drill);
/// Side on, with the barrel level and straight ahead.
Stance aiming(Drill drill);
/// Down on one knee, low enough for a wall of 1.2 m.
Stance crouching(Drill drill);
Stance walking(Drill drill, float phase);
Stance running(Drill drill, float phase);

}  // namespace content::human
