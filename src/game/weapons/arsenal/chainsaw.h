#pragma once

#include "game/weapons/arsenal/hand_weapons.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class triggerdamage;

/// Cuts, for as long as its trigger is held, through a hazard volume on its blade.
class chainsaw final : public HandWeapon {
public:
    engine::Ref<triggerdamage> bladecollider;
    engine::Ref<engine::MeshRenderer> blade;  ///< Its texture runs while it cuts.
    engine::AudioClip idleSound;              ///< A loop, like `fireSound`.

    chainsaw();

private:
    void operate() override;
    void interrupt() override;
    bool handsFree() const override { return !cutting_; }
    void setCutting(bool cutting);

    bool cutting_ = false;
};

}  // namespace game
