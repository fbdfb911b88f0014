#include "content/templates/weapons/kit_weapons.h"

#include <array>

#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/weapon_names.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/ordnance.h"
#include "content/templates/weapons/weapon_bench.h"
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

void pistol(const WeaponBench& bench) {
    auto& gun = bench.firearm<genericShooter>(sounds::Gun::pistol, {.flash = 0.2f, .kick = 0.9f});
    gun.spreadNormal = 0.008f;
    gun.spreadAim = 0.001f;
    bench.eject(gun, weapons::pistolCase());
    gun.clipShell = bench.model.part(weapons::part::magazine);
}

void assaultRifle(const WeaponBench& bench) {
    auto& gun =
        bench.firearm<genericShooter>(sounds::Gun::assaultRifle, {.flash = 0.3f, .kick = 0.45f});
    gun.spreadNormal = 0.016f;
    gun.spreadAim = 0.003f;
    gun.range = 160;
    bench.eject(gun, weapons::rifleCase());
    gun.clipShell = bench.model.part(weapons::part::magazine);
}

struct WeaponKind {
    const char* name;
    void (*fit)(const WeaponBench& bench);
};

/// By gun id, which is also the value of the weapon's `Model`.
constexpr std::array weaponKinds{
    WeaponKind{"Pistol", pistol},
    WeaponKind{"AssaultRifle", assaultRifle},
};

/// A level that hands a gun out sets only its ammunition: the rest is as the store sells it.
void takeCatalogueValues(HeldWeapon& weapon, int id) {
    const std::vector<GunModel>& catalogue = hub().weaponManager->gunModels;
    if (id >= std::ssize(catalogue) || !weapon.takesLoadout()) return;
    const auto asSold = [&](UpgradeId stat) {
        return catalogue[id].GetUpgradeItemById(stat).GetItemValuesById(0);
    };
    weapon.clipSize = weapon.currentammo = roundToInt(asSold(clipSizeUpgrade));
    weapon.ammo = roundToInt(asSold(totalBulletsUpgrade));
    weapon.damage = asSold(damageUpgrade);
    weapon.aimFOV = asSold(zoomUpgrade);
    weapon.fireAnimSpeed = asSold(fireRateUpgrade);
}

/// An inactive child of `holder` that shows `model`.
weapons::ViewModel addHeld(Object& holder, const char* name, Model model) {
    Object& root = holder.addChild(name);
    root.setActive(false);
    root.setLayer(layer::firstPerson);
    return weapons::addViewModel(root, model);
}

Object& addGrenadeHand(const WeaponMount& mount) {
    Object& root = addHeld(mount.holder, "GrenadeHand", Model::grenadeHand).root;
    auto& hand = root.add<throwgrenade>();
    hand.player = mount.player;
    hand.projectile = handGrenade();
    hand.ejectdelay = weapons::grenadeRelease;
    hand.throwSound = sounds::pullPin();
    hand.myAudioSource = addSoundSource(root);
    return root;
}

Object& addMeleeHand(const WeaponMount& mount) {
    Object& root = addHeld(mount.holder, "MeleeHand", Model::meleeHand).root;
    auto& hand = root.add<meleeWeapon>();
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
    inventory.Weapons.resize(weaponKinds.size());
    inventory.buildWeapon = [mount, &grenadeHand, &meleeHand](int id) -> Object& {
        const WeaponKind& kind = weaponKinds.at(id);
        const WeaponBench bench{mount, grenadeHand, meleeHand,
                                addHeld(mount.holder, kind.name, static_cast<Model>(id))};
        kind.fit(bench);
        takeCatalogueValues(bench.model.root.require<HeldWeapon>(), id);
        return bench.model.root;
    };
}

}  // namespace content
