#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// The launchers of one player rig, on the rig's root.
class WeaponController : public engine::Component {
public:
    /// Objects with a `WeaponLauncher`: 0 the missiles, 1 and 2 the machine guns.
    std::vector<engine::Ref<engine::Object>> WeaponLists;
    int CurrentWeapon = 0;
    bool doubleMachine = false;   ///< Asking for weapon 1 fires 1 or 2 at random.
    int initialMissileCount = 1;  ///< Missiles that the rig fires before the player's own.

    /// An index without a launcher fires nothing.
    void LaunchWeapon(int index);
    void LaunchWeapon() { fireEntry(CurrentWeapon); }
    void LaunchWeaponn() { fireEntry(1); }

    void onFrame() override;

private:
    void fireEntry(int index);
};

}  // namespace game
