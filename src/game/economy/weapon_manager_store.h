#pragma once

#include "game/core/persistent_manager.h"
#include "game/economy/gun_model.h"

namespace game {

/// The catalogue of guns, and which of them the player owns. Gun 0 is owned from the start.
class WeaponManagerStore : public PersistentManager<WeaponManagerStore> {
public:
    std::vector<GunModel> gunModels;  ///< By gun id.

    WeaponManagerStore() : PersistentManager(&GameController::weaponManager) {}

    /// An id outside the catalogue is an `Error`.
    GunModel& GetGunModelWithId(int id);
    bool GetIsGunUnlocked(int id) const;
    /// Charges nothing.
    void PurchaseGun(int id);

private:
    void onFirstCreate() override;
};

}  // namespace game
