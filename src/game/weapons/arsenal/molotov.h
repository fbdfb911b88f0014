#pragma once

#include "game/weapons/firearm.h"

namespace game {

/// Lights a bottle, throws it and takes the next.
class molotov final : public Firearm {
public:
    engine::Template projectile;
    engine::Ref<engine::Object> projectilePos;
    float throwforce = 200;
    std::string emptyAnim;  ///< Keeps the hands out of sight, once the last bottle has gone.
    engine::Ref<engine::Object> handmolotov, lighterparticles, bottleparticles;

    molotov();
    bool takesLoadout() const override { return false; }

private:
    void ready() override;
    void operate() override;
    void shoot() override { start(throwprojectile()); }
    engine::Routine setreload() override;
    const std::string& hideClip() const override { return isSpent() ? emptyAnim : hideAnim; }
    engine::Routine throwprojectile();
    bool isSpent() const { return currentammo <= 0 && ammo <= 0; }
};

}  // namespace game
