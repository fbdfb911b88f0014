/*
 * Fills the weapon slots, shows the selected weapon and keeps account of what may be selected. At
 * creation `AddWeapon1` runs once per weapon and spawns its models; after that, a change only
 * switches and moves them. `unlockedGunsIds` holds slot indices, and gun ids from the store or a
 * level go through `getIndexAccordingToNewController` first. The selecting methods expect a
 * first-person model in every slot, while the third-person one may be missing.
 */
#include <algorithm>

#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "game/core/utils1.h"
#include "game/economy/weapon_manager_store.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/weapon_views.h"

namespace game {

using namespace engine;

// Writes to the slot at `wIndex`, which serves as a cursor here. A weapon that the store does not
// know makes `value()` throw.
void PlayerControllerMain::AddWeapon1(Weapons::wSlotsType slotType, int ID) {
    const WeaponData data = Weapons::GetDataByID_WeaponStore(ID, slotType).value();
    wSlot& slot = wSlots.at(wIndex);
    slot.enable = true;
    slot.TypeOfWeapon = slotType;
    slot.wName = data.name;
    slot.ID = ID;
    slot.attackRate = data.attackRate;
    slot.reloadTime = data.reloadTime;
    // Four magazines of 30 give 120 rounds in total: 30 in the clip and 3 magazines to spare.
    slot.TotalBullets = data._magzine * data._clip;
    slot.Clip = slot.ClipSize = data._clip;
    slot.Magzine = std::max(0, data._magzine - 1);  // The first one is loaded.
    slot.BulletsPerShoot = data._bullets;
    slot.Damage = data._damage;
    slot.Range = data._range;
    slot.zoomVal = data._zoomVal;

    InstantiateWeapon_FPV(data.path_FPV);
    if (!Utils1::IsStringEmpty(data.path_TPV)) InstantiateWeapon_TPV(data.path_TPV);
    // Needs the controller that `InstantiateWeapon_FPV` has just stored.
    slot.weaponGO_MUZZLE = slot.FPV_WController->_muzzle;
    ++wIndex;
}

void PlayerControllerMain::InstantiateWeapon_FPV(const std::string& path) {
    wSlot& slot = wSlots.at(wIndex);
    Object& model = spawn(resources().load<Template>(path), position(), rotation());
    slot.weaponGO_FPV = model;
    slot.FPV_WController = model.require<FPV_WeaponController>();
    slot.FPV_WController->owner = this;
    model.require<SetUpRenderers>().SetupViewWeaponRenderer();
    model.setActive(false);
}

void PlayerControllerMain::InstantiateWeapon_TPV(const std::string& path) {
    wSlot& slot = wSlots.at(wIndex);
    // A model set on the slot takes precedence over the one at `path`.
    Object& model = spawn(slot.ownModel_TPV ? slot.ownModel_TPV : resources().load<Template>(path));
    slot.weaponGO_TPV = model;
    slot.TPV_WController = model.get<TPV_WeaponController>();
    model.send("SetupRenderer");
    MoveAndParentTo(*slot.bBone, model);
}

void PlayerControllerMain::SelectWeaponInSlot_FPV() {
    for (const wSlot& slot : wSlots) slot.weaponGO_FPV->setActive(false);
    selected().weaponGO_FPV->setActive(true);
    selected().FPV_WController->Idle();
    selected().FPV_WController->Draw();
}

void PlayerControllerMain::SelectWeaponInSlot_TPV() {
    // Silences the old weapon and ends its one-shots, so that a reload or attack does not play on
    // with the new one in hand.
    weaponAudioSourse->stop();
    Utils1::StopAnimationsInLayer(*_anim, oneShotLayer);
    for (const wSlot& slot : wSlots) {
        if (!slot.weaponGO_TPV) continue;
        // The selected weapon goes to `wBone`, and the others go back to `bBone`.
        MoveAndParentTo(&slot == &selected() ? *slot.wBone : *slot.bBone, *slot.weaponGO_TPV);
    }
}

void PlayerControllerMain::MoveAndParentTo(Object& _tr, Object& _go) {
    _go.setParent(&_tr, Keep::localPose);
    _go.setLocalPose({});
}

// Ids from 0 upwards follow the slots from `m4Slot` to `launcherSlot`, so id 2 is `m4Slot + 2`.
// Any other id, negative ones included, gives `glockSlot`.
int PlayerControllerMain::getIndexAccordingToNewController(int ind) {
    return ind >= 0 && ind <= launcherSlot - m4Slot ? m4Slot + ind : glockSlot;
}

bool PlayerControllerMain::isSelectable(int slot) const {
    return std::ranges::count(unlockedGunsIds, slot) > 0;
}

void PlayerControllerMain::setUnlockedGuns() {
    const WeaponManagerStore& store = *hub().weaponManager;
    unlockedGunsIds.clear();
    // Runs downwards, so the unlocked gun with the highest id comes first in the list, and the
    // front is the slot that `CoverSupplies` refills.
    for (int id = static_cast<int>(store.gunModels.size()) - 1; id >= 0; --id) {
        if (store.GetIsGunUnlocked(id))
            unlockedGunsIds.push_back(getIndexAccordingToNewController(id));
    }
}

// Replaces the list and keeps the level's order. If two guns map to the same slot, the ammunition
// of the later one stands.
void PlayerControllerMain::SetDefaultGuns(const std::vector<GunItem>& gunItems) {
    unlockedGunsIds.clear();
    for (const GunItem& gun : gunItems) {
        unlockedGunsIds.push_back(getIndexAccordingToNewController(gun.gunId));
        wSlot& slot = wSlots.at(unlockedGunsIds.back());
        slot.Magzine = gun.totalAmmos;
        slot.Clip = slot.ClipSize = gun.clipSize;
        // Counts the spare magazines alone: 3 of 30 give 90, with the loaded clip on top.
        slot.TotalBullets = slot.Magzine * slot.ClipSize;
    }
}

void PlayerControllerMain::AddWeaponAmmos(int gId, int mag) {
    wSlot& slot = wSlots.at(getIndexAccordingToNewController(gId));
    slot.Magzine = mag;
    // Must come before the total is overwritten: only a gun that had run out gets a full clip, and
    // any other keeps what is loaded.
    if (slot.TotalBullets <= 0) slot.Clip = slot.ClipSize;
    slot.TotalBullets = slot.Magzine * slot.ClipSize;
}

void PlayerControllerMain::takeRounds(int rounds) {
    wSlot& slot = wSlots[heldSlot_];
    // With clips of 30, 100 rounds make 3 magazines, 10 still make 1, and 500 make 4. The test
    // avoids a division by zero for a weapon without a clip.
    if (slot.ClipSize > 0) slot.addMagazines(std::clamp(rounds / slot.ClipSize, 1, 4));
}

}  // namespace game
