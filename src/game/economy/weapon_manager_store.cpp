/*
 * Keeps one saved flag for each gun id, 1 for owned and 0 for not, beside the list of models.
 * `onFirstCreate` fills in the flags, grants gun 0 and then initializes each model.
 */
#include "game/economy/weapon_manager_store.h"

#include "engine/platform/error.h"
#include "engine/platform/preferences.h"

namespace game {

using namespace engine;

namespace {

std::string unlockedKey(int id) {
    return fmt::format("GunUnlocked{}", id);
}

}  // namespace

void WeaponManagerStore::onFirstCreate() {
    for (int id = 0; id < std::ssize(gunModels); ++id) {
        // Only missing flags are written, so guns bought in an earlier session stay unlocked.
        if (!preferences().has(unlockedKey(id))) preferences().setInt(unlockedKey(id), 0);
    }
    PurchaseGun(0);  // Whatever the profile says, nobody goes into a level unarmed.
    for (GunModel& gun : gunModels) gun.initializeGun();
}

GunModel& WeaponManagerStore::GetGunModelWithId(int id) {
    if (id < 0 || id >= std::ssize(gunModels)) throw Error("the catalogue has no gun {}", id);
    return gunModels[id];
}

bool WeaponManagerStore::GetIsGunUnlocked(int id) const {
    return preferences().getInt(unlockedKey(id)) != 0;
}

void WeaponManagerStore::PurchaseGun(int id) {
    preferences().setInt(unlockedKey(id), 1);
}

}  // namespace game
