/*
 * Gives the player an inventory, a grenade hand and a melee hand, and teaches the inventory to
 * build any weapon from its gun id. The id selects a row in a table, which names the weapon and
 * the function that fits it; the same number selects the model. A weapon starts as an inactive
 * child of the holder, is fitted on a bench that knows the shared rig and both hands, and last
 * takes its figures from the store's catalogue.
 */
#include "content/templates/weapons/kit_weapons.h"

#include <array>

#include "content/models/weapons/weapon_names.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/ordnance.h"
#include "content/templates/weapons/weapon_bench.h"
#include "content/templates/weapons/weapon_kinds.h"
#include "game/core/layers.h"
#include "game/economy/weapon_manager_store.h"
#include "game/weapons/hands.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace content {

using namespace engine;
using namespace game;
using weapons::Model;

namespace {

// `fit` receives a bench whose model is already in place, and must add a `HeldWeapon` to that
// model's root, since the builder requires one right afterwards.
struct WeaponKind {
    const char* name;
    void (*fit)(const WeaponBench& bench);
};

/// By gun id, which is also the value of the weapon's `Model`.
constexpr std::array weaponKinds{
    WeaponKind{"Pistol", fitPistol},
    WeaponKind{"AssaultRifle", fitAssaultRifle},
    WeaponKind{"SniperRifle", fitSniperRifle},
    WeaponKind{"Slugger", fitSlugger},
    WeaponKind{"RocketLauncher", fitRocketLauncher},
    WeaponKind{"Shotgun", fitShotgun},
    WeaponKind{"Revolver", fitRevolver},
    WeaponKind{"TwinPistols", fitTwinPistols},
    WeaponKind{"RemoteBomb", fitRemoteBomb},
    WeaponKind{"MachineGun", fitMachineGun},
    WeaponKind{"Minigun", fitMinigun},
    WeaponKind{"Blaster", fitBlaster},
    WeaponKind{"Thumper", fitThumper},
    WeaponKind{"Pulser", fitPulser},
    WeaponKind{"Crossbow", fitCrossbow},
    WeaponKind{"Bow", fitBow},
    WeaponKind{"Flamethrower", fitFlamethrower},
    WeaponKind{"Molotov", fitMolotov},
    WeaponKind{"Shield", fitShield},
    WeaponKind{"Knife", fitKnife},
    WeaponKind{"BaseballBat", fitBaseballBat},
    WeaponKind{"Flashlight", fitFlashlight},
    WeaponKind{"Chainsaw", fitChainsaw},
};
// This checks only the number of rows. Their order matters just as much: two rows swapped would
// still compile, but would fit one weapon's behaviour to another's model.
static_assert(weaponKinds.size() == weapons::weaponCount, "every weapon needs its kind");

/// A level that hands a gun out sets only its ammunition: the rest is as the store sells it.
void takeCatalogueValues(HeldWeapon& weapon, int id) {
    const std::vector<GunModel>& catalogue = hub().weaponManager->gunModels;
    // Weapons beyond the end of the catalogue, and those that take no loadout, keep the values
    // from their fitting.
    if (id >= std::ssize(catalogue) || !weapon.takesLoadout()) return;
    const auto asSold = [&](UpgradeId stat) {
        // Value 0 is the first one of each upgrade, the state in which the gun is sold.
        return catalogue[id].GetUpgradeItemById(stat).GetItemValuesById(0);
    };
    // The clip starts out full. The catalogue's values are not whole numbers by type, hence the
    // rounding.
    weapon.clipSize = weapon.currentammo = roundToInt(asSold(clipSizeUpgrade));
    weapon.ammo = roundToInt(asSold(totalBulletsUpgrade));
    weapon.damage = asSold(damageUpgrade);
    weapon.aimFOV = asSold(zoomUpgrade);
    weapon.fireAnimSpeed = asSold(fireRateUpgrade);
}

/// An inactive child of `holder` that shows `model`.
weapons::ViewModel addHeld(Object& holder, const char* name, Model model) {
    Object& root = holder.addChild(name);
    // Switched off before anything is added, so a weapon is not seen or at work while it is being
    // put together. Nothing here switches it on again.
    root.setActive(false);
    root.setLayer(layer::firstPerson);
    return weapons::addViewModel(root, model);
}

Object& addGrenadeHand(const WeaponMount& mount) {
    Object& root = addHeld(mount.holder, "GrenadeHand", Model::grenadeHand).root;
    auto& hand = root.add<throwgrenade>();
    hand.player = mount.player;
    hand.projectile = handGrenade();
    // The delay comes with the hand's model data, so that the grenade leaves at the moment when
    // the animation lets go of it.
    hand.ejectdelay = weapons::grenadeRelease;
    hand.throwSound = sounds::pullPin();
    hand.myAudioSource = addSoundSource(root);
    return root;
}

Object& addMeleeHand(const WeaponMount& mount) {
    Object& root = addHeld(mount.holder, "MeleeHand", Model::meleeHand).root;
    auto& hand = root.add<meleeWeapon>();
    // The blow is dealt through the shared firer, not by a collider on the hand.
    hand.rayfirer = mount.firer.object();
    hand.attackAnims.assign(weapons::clip::strikes.begin(), weapons::clip::strikes.end());
    hand.firedelay = weapons::meleeImpact;
    hand.attackSound = sounds::knifeSlash();
    hand.myAudioSource = addSoundSource(root);
    return root;
}

}  // namespace

void addKitWeapons(const WeaponMount& mount) {
    auto& inventory = mount.player.add<weaponselector>();
    inventory.grenade = 3;
    inventory.selectInterval = 0.6f;
    inventory.switchsound = sounds::switchWeapon();
    inventory.myaudioSource = addSoundSource(mount.player);

    Object& grenadeHand = addGrenadeHand(mount);
    Object& meleeHand = addMeleeHand(mount);
    // One slot for each id, so an id can serve as the index before its weapon has been built.
    inventory.Weapons.resize(weaponKinds.size());
    // `mount` is copied, since the caller's struct may be gone when the inventory first asks for a
    // weapon. Its members are references, though, and so are the two hands: the player, holder,
    // camera, firer, kick and hands must all outlive the inventory.
    inventory.buildWeapon = [mount, &grenadeHand, &meleeHand](int id) -> Object& {
        // `at` throws for an id outside the table, negative ones included, before any object is
        // made for it.
        const WeaponKind& kind = weaponKinds.at(id);
        const WeaponBench bench{mount, grenadeHand, meleeHand,
                                addHeld(mount.holder, kind.name, static_cast<Model>(id))};
        kind.fit(bench);
        // Must come after `fit`, which adds the component that is looked up here and whose own
        // values the catalogue is meant to replace.
        takeCatalogueValues(bench.model.root.require<HeldWeapon>(), id);
        return bench.model.root;
    };
}

}  // namespace content
