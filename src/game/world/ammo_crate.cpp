/*
 * Refills the rounds of a player who stands in the trigger, then hides its contents until a
 * delayed call shows them again. Whether the contents are active is the only record of the crate
 * being full.
 */
#include "game/world/ammo_crate.h"

#include "game/core/point_sounds.h"
#include "game/core/tags.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/weapons/weapon_ammo_manager_cs.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

void AmmoCrate::onFrame() {
    marker->setActive(WeaponAmmoManagerCS::isReserveEmpty());
}

void AmmoCrate::onTriggerStay(Collider& other) {
    // `restock` comes last because it hands out rounds as it answers. A player who needs nothing
    // leaves the crate full.
    if (!isFull() || other.object().tag != tag::player || !restock(other.object())) return;
    playSoundAt(sound, position());
    contents->setActive(false);
    callAfter("refill", refillTime, [this] { contents->setActive(true); });
}

bool AmmoCrate::restock(Object& rig) const {
    if (auto* inventory = rig.get<weaponselector>()) return inventory->topUpReserves(magazines);
    auto* soldier = rig.get<PlayerControllerMain>();
    if (!soldier) return false;

    bool gave = false;
    for (const int id : gunSlots) {
        wSlot& slot = soldier->wSlots[id];
        // Tops up only: a slot with 1 magazine of 4 gets 3, and one with 4 or more is skipped.
        if (!soldier->isSelectable(id) || slot.Magzine >= magazines) continue;
        slot.addMagazines(magazines - slot.Magzine);
        gave = true;
    }
    return gave;
}

}  // namespace game
