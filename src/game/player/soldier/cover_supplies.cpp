/*
 * Adds a magazine to the slot at the front of `unlockedGunsIds` if it has no spare one, however
 * full its clip is.
 */
#include "game/player/soldier/cover_supplies.h"

#include "game/player/soldier/player_controller_main.h"

namespace game {

void CoverSupplies::resupply() {
    auto& soldier = object().require<PlayerControllerMain>();
    if (soldier.unlockedGunsIds.empty()) return;
    // The list holds slot indices, not gun ids, so nothing is converted here.
    wSlot& slot = soldier.wSlots.at(soldier.unlockedGunsIds.front());
    if (slot.Magzine == 0) slot.addMagazines(1);
}

}  // namespace game
