#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/weapons/staged_blast.h"

namespace game {

/// Something that shows an explosion and deals a staged blast, once.
class KitExplosive : public engine::Component {
public:
    engine::Template explosion;
    /// Its model and whatever trails from it, hidden at the blast. A child of its object.
    engine::Ref<engine::Object> model;

protected:
    /// Stops the object where it is, deals the blast from there, and then destroys it.
    engine::Routine ExplosionDamage(Blast blast);
};

/// Flies under its own thrust, and goes off at its first contact.
class rocket final : public KitExplosive, public engine::ContactListener {
public:
    float speed = 100;        ///< Newtons of thrust, added in every frame.
    float waitTime = 5;       ///< Seconds for which it lives at most.
    float explodeRadius = 5;  ///< Metres.

    void onCreate() override { destroy(object(), waitTime); }
    void onFrame() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    bool isCollided = false;
};

/// A bottle that bursts at its first contact. Damage does not set it off.
class molotovcocktail final : public KitExplosive, public engine::ContactListener {
public:
    engine::Template brokenmodel;
    float hitpoints = 50;

    molotovcocktail() { handle("Damage", &molotovcocktail::Damage); }
    void Damage(float damage) { hitpoints -= damage; }

    void onCollisionEnter(const engine::Collision& collision) override;

private:
    bool isCollided = false;
};

/// A charge that waits for its command.
class remotebomb final : public KitExplosive {
public:
    float waitdetonate = 0.8f;  ///< Seconds from the command to the blast.

    void detonate() { start(explode(waitdetonate)); }

private:
    engine::Routine explode(float waittime);
};

}  // namespace game
