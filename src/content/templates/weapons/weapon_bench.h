#pragma once

#include "content/models/weapons/weapon_models.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/weapons/kit_weapons.h"
#include "game/weapons/firearm.h"

namespace content {

/// What a shot looks and feels like.
struct Report {
    float flash = 0;  ///< Metres of flame at the muzzle; 0 for none.
    float kick = 0;   ///< Degrees that the view jumps.
};

/// A weapon's model on the rig, still inactive, and the steps that make a working weapon of it.
struct WeaponBench {
    const WeaponMount& mount;
    engine::Object& grenadeHand;
    engine::Object& meleeHand;
    weapons::ViewModel model;

    /// Adds the weapon's script, with its poses and sound sources, wired to the rig.
    template <class Weapon>
    Weapon& held() const {
        auto& weapon = model.root.add<Weapon>();
        wire(weapon);
        return weapon;
    }
    /// The same for a firearm, which also gets its sounds, its flash and its kick.
    template <class Gun>
    Gun& firearm(sounds::Gun voice, Report report) const {
        Gun& gun = held<Gun>();
        arm(gun, voice, report);
        return gun;
    }
    /// Has the gun throw cases of this shape from its port.
    void eject(game::Firearm& gun, const engine::Shape& spent) const;

    /// At the model's anchor of that name: a hidden flash with its light, and a smoke emitter.
    engine::Object& addFlash(std::string_view anchor, float size) const;
    engine::Object& addSmoke(std::string_view anchor) const;
    /// The anchor's child along whose axes cases are thrown.
    engine::Object& addPort(std::string_view anchor) const;
    /// An object `depth` metres before the eye that the main camera shows where the weapon camera
    /// shows the anchor. It looks at what the player aims at: things are launched from it.
    engine::Object& addOutlet(std::string_view anchor, float depth = 0.35f) const;

private:
    void wire(game::HeldWeapon& weapon) const;
    void arm(game::Firearm& gun, sounds::Gun voice, Report report) const;
};

}  // namespace content
