#pragma once

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace game {

/// The first-person rig's hand grenade. Nothing but its fuse sets it off.
class grenade : public engine::Component {
public:
    engine::Template explosion;
    float waitTime = 2;  ///< Seconds of fuse.
    float hitpoints = 50;
    float explodeRadius = 6;  ///< Metres.

    grenade() { handle("Damage", &grenade::Damage); }
    void Damage(float damage) { hitpoints -= damage; }
    void explode();

    void onStart() override { start(waitanddestroy()); }

private:
    engine::Routine waitanddestroy();
    engine::Routine ExplosionDamage();
};

}  // namespace game
