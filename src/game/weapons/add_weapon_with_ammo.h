#pragma once

#include <string>

#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace game {

/// A weapon that lies in a level, in a trigger volume. The player who walks into it draws it.
class AddWeaponWithAmmo : public engine::Component, public engine::ContactListener {
public:
    bool isCollected = false;
    int gunId = 0;
    int ammos = 20;  ///< Its reserve; added to that of a weapon that is held already.
    int clipSize = 5;
    /// It comes as the store sells it, with a popup. After a mission's first level, one that the
    /// player owns is not there.
    bool shouldUnlockFromStore = false;
    std::string gunName = "Default";

    void SetGunName();

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool isOwned() const;
    void announce() const;
};

}  // namespace game
