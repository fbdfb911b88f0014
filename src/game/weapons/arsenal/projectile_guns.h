#pragma once

#include "game/weapons/firearm.h"

namespace game {

/// A gun whose shot is an object, which flies and does its damage by itself.
class ProjectileGun : public Firearm {
public:
    engine::Template projectile;  ///< It has a body.
    engine::Ref<engine::Object> projectilePos;
    float launchSpeed = 0;  ///< Metres a second.

protected:
    ProjectileGun();
    void shoot() override;
};

class slugger final : public ProjectileGun {
public:
    slugger();
};

/// Its `rayfirer` is its own, since it marks that firer for good as one that casts no rays.
class pulser final : public ProjectileGun {
public:
    engine::Ref<raycastfire> rigFirer;  ///< The one that the auto-fire button switches.

    pulser() { rules.autoFires = true; }

private:
    void prepare() override;
    void shoot() override;
};

/// Its one round is in plain view, as its `clipShell`, and it reloads only by itself.
class SingleLoader : public ProjectileGun {
protected:
    SingleLoader();
    void prepare() override;
    void shoot() override;
};

class crossbow final : public SingleLoader {};

/// It is aimed for as long as "Aim" is held, whatever `zoom` is.
class RPG final : public SingleLoader {
public:
    RPG();
};

}  // namespace game
