#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

/// A scripted helicopter, which cannot be hurt and counts for nothing. Once started, it fires the
/// `HeliWeaponsController` beside it for as long as it exists.
class HeliAI : public engine::Component {
public:
    bool canUpdate = false;  ///< It is drifting.
    /// It drifts towards the middle of these, facing the object tagged "Player".
    std::vector<engine::Ref<engine::Object>> heli_dest;
    std::vector<engine::Ref<engine::Object>> heli_origin;  ///< It starts at one of these.

    HeliAI() { handle("heli_canStart", &HeliAI::heli_canStart); }

    /// It fires after 5 s, faster after 8, and drifts after 10.
    void heli_canStart();
    void destroyTank() { engine::destroy(object()); }

    void onStart() override;
    void onFrame() override;

private:
    void canChase() { canUpdate = true; }
    void heliFire();
    void heli_Origin();

    engine::Ref<engine::Object> player_;
};

}  // namespace game
