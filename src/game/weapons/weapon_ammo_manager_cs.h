#pragma once

#include "engine/scene/object.h"

namespace game {

/// One in each level. It owns the air strike's strike object.
class WeaponAmmoManagerCS : public engine::Component {
public:
    engine::Ref<engine::Object> poison;  ///< The strike object; inactive between strikes.

    /// Sends "addAmmosJS" with `count` to the live rig, for the reserve of its current weapon.
    static void AddAmmos(int count);
    /// Whether that weapon uses ammunition, and has none in reserve.
    static bool isReserveEmpty();

    /// Keeps the strike object active for 5 s from now, and sends it "Strike".
    void enablePoison();
    void disablePoison() { poison->setActive(false); }
};

}  // namespace game
