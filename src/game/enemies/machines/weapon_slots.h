#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

/// The launchers of an enemy vehicle. A slot that is missing or empty fires nothing.
class WeaponSlots : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> WeaponLists;  ///< Each has a `WeaponLauncher`.
    int CurrentWeapon = 0;                                 ///< The slot that was chosen last.

protected:
    /// A `damage` of 0 leaves the projectile its own.
    void fire(int slot, float damage) const;
    void chooseAndFire(int slot, float damage);
};

/// Slot 0 is the machine gun, and slot 1 the rocket launcher.
class TankWeaponController : public WeaponSlots {
public:
    void machineFire() { chooseAndFire(0, lightDamage); }
    void tankRocket() { chooseAndFire(1, lightDamage); }
    void LaunchWeapon() { fire(CurrentWeapon, lightDamage); }
    void LaunchWeapon(int index) { chooseAndFire(index, heavyDamage); }
    void LaunchWeaponn() { fire(1, heavyDamage); }

private:
    static constexpr float lightDamage = 0.9f;
    static constexpr float heavyDamage = 8;
};

class HeliWeaponsController : public WeaponSlots {
public:
    void LaunchWeapon() { fire(CurrentWeapon, 0); }
    void LaunchWeapon(int index) { chooseAndFire(index, 0); }
    void helimachineFiring() { chooseAndFire(0, 0); }
    void LaunchWeaponn() { fire(0, 0); }
};

}  // namespace game
