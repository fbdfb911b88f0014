#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace game {

/// Applies the ray shots of the weapon-slot soldier.
class RaycastBulletHandler : public engine::Component {
public:
    engine::Template bulletHitEffect;  ///< It must end its own life. May be empty.

    void InitBullet(const engine::RayHit& hit, float damage);

private:
    void ApplyEffect(const engine::RayHit& coll) const;
    void showSurfaceEffect(const engine::RayHit& hit) const;
};

}  // namespace game
