#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace game {

class weaponselector;

/// A trigger volume that the kit body collects by walking into it.
class KitPickup : public engine::Component, public engine::ContactListener {
public:
    void onTriggerEnter(engine::Collider& other) override;

private:
    virtual void giveTo(weaponselector& inventory) = 0;
};

/// Gives a weapon, without drawing it.
class TriggerWeapon final : public KitPickup {
public:
    int weaponNumber = 0;

private:
    void giveTo(weaponselector& inventory) override;
};

class grenadepickup final : public KitPickup {
    void giveTo(weaponselector& inventory) override;
};

}  // namespace game
