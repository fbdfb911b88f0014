#pragma once

#include <vector>

namespace game {

/// One gun that a level hands to the player.
struct GunItem {
    int gunId = 0;
    int clipSize = 10;
    /// Rounds for the first-person rig, magazines for the weapon-slot soldier.
    int totalAmmos = 10;
};

/// A level's loadout. With no items, the player brings the guns they own.
struct Guns {
    std::vector<int> defaultGunsIds{0, 1};
    std::vector<GunItem> gunItems;
};

}  // namespace game
