#pragma once

#include "game/weapons/firearm.h"

namespace game {

/// A gun behind a shield, which is raised for as long as "Aim" is held. It cannot fire meanwhile.
class shield final : public Firearm {
public:
    std::string guardAnim, unguardAnim;

    shield() {
        handling.aim = AimControl::none;
        rules.autoFires = false;
    }
    bool isGuarding() const { return isguarding; }

private:
    void operate() override;
    void ready() override;
    bool handsFree() const override { return !busy(); }

    bool isguarding = false;
};

}  // namespace game
