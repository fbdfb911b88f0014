#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"

namespace engine {
class Graphic;
struct RayHit;
}  // namespace engine

namespace game {

/// Turns a first-person shot or blow into hits, with rays along its object's z axis.
class raycastfire : public engine::Component {
public:
    /// The drawn weapon writes these five.
    float force = 500;
    float damage = 50;  ///< Of one ray.
    float range = 100;  ///< Metres.
    int projectilecount = 1;
    float inaccuracy = 0.1f;  ///< Metres that a ray may stray each way, for each metre ahead.

    engine::LayerMask mask;
    /// Effects by what is hit, with their y axis along its normal. Each may be empty.
    engine::Template impactnormal, impactconcrete, impactwood, impactblood, impactwater,
        impactmetal, impactglass, impactmelee, impactnodecal;
    engine::Ref<engine::Graphic> aim;  ///< Red on an enemy, else green. May be null.

    bool autoFire = false;
    bool gunWithProjectie = false;  ///< `fire` only raises the alert.
    bool isAimOnTarget = false;
    bool rayCastFirerAutoFireAim = false;  ///< Weapons take it for a held trigger.

    engine::Signal<> enemyHit;  ///< A ray has struck an enemy.

    /// One pull of the trigger. The first alerts the level's enemies.
    void fire();
    /// One blow, which sends "Damage" to what it strikes. Soldiers do not take that.
    void fireMelee();
    void AutoFirePressed() { autoFire = !autoFire; }

    void onFrame() override;

private:
    void Fired();
    void firebullet();
    std::optional<engine::RayHit> strike(float spread, float reach, float push);
    void showImpact(const engine::RayHit& hit);

    bool firstFired = false;
};

}  // namespace game
