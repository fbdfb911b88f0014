#pragma once

#include "game/enemies/machines/armed_machine.h"

namespace game {

class WeaponLauncher;

/// A gun emplacement, whose destruction is an objective of the current location. It opens fire
/// `delayTime` + 3 s after its start, alerted or not, and stays silent after a continue.
class VxFixedGunnerWeaponController : public ArmedMachine {
public:
    /// At least one. Entry 1 is the rocket launcher.
    std::vector<engine::Ref<WeaponLauncher>> WeaponLists;
    int CurrentWeapon = 0;                               ///< The one fired last, which is aimed.
    std::vector<engine::Ref<engine::Object>> particles;  ///< The first is shown at its death.

    VxFixedGunnerWeaponController();

    void DoAttack() override;
    /// Fires any one of its launchers.
    void machineFire();
    void tankRocket() { LaunchWeapon(1); }
    /// An index without a launcher fires nothing.
    void LaunchWeapon(int index);

    void onStart() override;
    void onFrame() override;

private:
    void DiedAtBase();
    /// Null where the list has none.
    WeaponLauncher* currentLauncher() const;
};

}  // namespace game
