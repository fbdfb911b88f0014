#pragma once

#include "content/models/people/carried_weapons.h"
#include "content/models/people/soldier_stances.h"
#include "engine/mesh/shape.h"

namespace content::human {

/// All that tells one person from another. The shapes are put together from `gear`.
struct Outfit {
    engine::Color skin;
    engine::Color shirt;
    engine::Color trousers;
    engine::Color webbing;  ///< Belt, hip pouches and knee pads.
    bool rolledSleeves = false;
    float bulk = 1;  ///< Girth of the trunk and limbs.
    engine::Shape onHead;
    engine::Shape onChest;
    engine::Shape onArms;
    CarriedWeapon weapon;  ///< May be empty, for a figure that is handed its weapons later.
    Drill drill = Drill::rifle;
};

/// The dressed figure at rest, each face on its bone of `skeleton()`.
engine::Shape dressedFigure(const Outfit& outfit);

}  // namespace content::human
