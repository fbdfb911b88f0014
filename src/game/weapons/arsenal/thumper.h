#pragma once

#include "game/weapons/firearm.h"

namespace game {

/// Two barrels, loaded one at a time. The right one flashes at `muzzle`, and fires the last round.
class Thumper final : public Firearm {
public:
    engine::Ref<engine::Object> muzzleLeft, muzzlesmokeleft;
    std::string reload2Anim;  ///< Tops up a single barrel.
    engine::AudioClip reload2Sound;

    Thumper();

private:
    void shoot() override;
    engine::Routine setreload() override;
    engine::Routine setreload2();
    void loadBarrel();
};

}  // namespace game
