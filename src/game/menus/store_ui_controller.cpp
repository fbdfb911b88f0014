/*
 * Runs the item store's pages: it shows the wallet's prices and counts, and turns presses into
 * calls of `purchase`. `storeScreenId` holds the open page and `previousScreenId` the one to go
 * back to. The medipack and armour pages also keep a chosen index, and a new choice redraws them;
 * missiles and air strikes are bought directly by id. The subscription to `UIUpdate` lasts as long
 * as the store is enabled.
 */
#include "game/menus/store_ui_controller.h"

#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/core/event_manager.h"
#include "game/core/sound_controller.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/store_manager.h"
#include "game/menus/loading_game_play.h"
#include "game/menus/purchase.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

namespace {

constexpr int browsedArmours = 3;
constexpr int gunNudgeAbove = 3000;  // Cash.

StoreManager& wallet() {
    return *hub().storeManager;
}

int mediPackKinds() {
    return static_cast<int>(wallet().mediPackCoinPrice.size());
}

}  // namespace

void StoreUIController::onEnable() {
    SetInitialValues();
    EventManager::UIUpdate().add(*this, &StoreUIController::updateEventCB);
    // `shopOpened` is used up here: if set, it hides the continue button for this opening, and the
    // next one shows it unless the flag is set again.
    continueBtn->setActive(!std::exchange(hub().shopOpened, false));
    requestInterstitial("StoreSelection");
    if (PurchaseGun && wallet().GetTotalCashCount() > gunNudgeAbove) PurchaseGun->setActive(true);
}

void StoreUIController::onDisable() {
    // `onEnable` shows whatever `storeScreenId` holds, so this makes the next opening start on the
    // first page unless the field is set in between.
    showPage(firstPage);
    EventManager::UIUpdate().remove(*this, &StoreUIController::updateEventCB);
}

void StoreUIController::SetInitialValues() {
    UpdateUI();
    showPage(storeScreenId);
    showMediPack();
    showArmour();
}

void StoreUIController::UpdateUI() {
    mediPackTotalCount->setNumber(wallet().GetMediPackCount());
    missilePackTotalCount->setNumber(wallet().GetMissileCount());
    airStrikePackTotalCount->setNumber(wallet().GetAirStrikeCount());
    if (totalCash) totalCash->setNumber(wallet().GetTotalCashCount());
    updateTotalCoinsText();
}

void StoreUIController::updateTotalCoinsText() {
    if (totalCoins) totalCoins->setNumber(wallet().GetTotalCoinsCount());
}

void StoreUIController::MainScreenitemClicked(int id) {
    // A second press on the open page must not replace `previousScreenId`, or the way back from
    // `aside` would lead to `aside` itself.
    if (id != storeScreenId) previousScreenId = storeScreenId;
    showPage(id);
    playClick();
}

void StoreUIController::showPage(int id) {
    storeScreenId = id;
    showOnly(storeScreens, id);
    showOnly(selectedPanel, id);
}

void StoreUIController::MediPackRightClicked() {
    logInfo(" medi pack {}", mediPackIndex);
    MediPackClicked(wrappedIndex(mediPackIndex + 1, mediPackKinds()));
}

void StoreUIController::MediPackLeftClicked() {
    MediPackClicked(wrappedIndex(mediPackIndex - 1, mediPackKinds()));
}

void StoreUIController::MediPackClicked(int id) {
    mediPackIndex = id;
    showMediPack();
    playClick();
}

void StoreUIController::showMediPack() {
    mediPackSingleCost->setNumber(wallet().mediPackCoinPrice.at(mediPackIndex));
    mediPackSingleValue->setNumber(wallet().mediPackItemCount.at(mediPackIndex));
    showOnly(mediItemsBig, mediPackIndex);
    showOnly(mediSelectedItem, mediPackIndex);
}

void StoreUIController::MediPackBuyClicked() {
    // A `Price` without a currency is in cash, whatever the list's name says; missiles and air
    // strikes ask for coins. The capture by reference holds because `purchase` calls `grant`
    // before it returns.
    purchase(object(), {wallet().mediPackCoinPrice.at(mediPackIndex)},
             [&] { wallet().GiveMediPack(wallet().mediPackItemCount.at(mediPackIndex)); });
    playClick();
}

void StoreUIController::MissilePackClicked(int id) {
    purchase(object(), {wallet().missilePackCoinPrice.at(id), Price::coins},
             [&] { wallet().GiveMissile(wallet().missilePackItemCount.at(id)); });
}

void StoreUIController::AirStrikePackClicked(int id) {
    purchase(object(), {wallet().airStrikePackCoinPrice.at(id), Price::coins},
             [&] { wallet().GiveAirStrike(wallet().airStrikePackItemCount.at(id)); });
}

void StoreUIController::ArmourRightClicked() {
    // From the fourth set, which the arrows do not reach, the next is the first.
    ArmourPackClicked(armourPackIndex + 1 < browsedArmours ? armourPackIndex + 1 : 0);
}

void StoreUIController::ArmourPackLeftClicked() {
    ArmourPackClicked(wrappedIndex(armourPackIndex - 1, browsedArmours));
}

void StoreUIController::ArmourPackClicked(int id) {
    armourPackIndex = id;
    showArmour();
    playClick();
}

void StoreUIController::ArmourPackBuyClicked() {
    const int id = armourPackIndex;
    // A set that is owned skips the payment and is just selected. A failed purchase returns before
    // the selection, which then stays as it was.
    if (stateOfArmour(id) == notOwned) {
        const Price price{wallet().armourPackCoinPrice.at(id)};
        if (!purchase(object(), price, [&] { wallet().setArmourPurchased(id); }))
            return playClick();
    }
    wallet().SetSelectedArmour(id);
    showArmour();
}

StoreUIController::ArmourState StoreUIController::stateOfArmour(int id) const {
    // Ownership is tested first, so a selected set that is not owned counts as `notOwned`.
    if (!wallet().isArmourPurchased(id)) return notOwned;
    return id == wallet().GetSelectedArmour() ? equipped : owned;
}

void StoreUIController::showArmour() {
    armourPackSingleCost->setNumber(wallet().armourPackCoinPrice.at(armourPackIndex));
    armourSingleValue->setNumber(wallet().armourPackItemCount.at(armourPackIndex));
    showOnly(armourItemsBig, armourPackIndex);
    showOnly(armourSelectedItem, armourPackIndex);
    // The state is the index here and in `armourEquppedText`, so both lists must follow the order
    // of `ArmourState`.
    armourEquipBtnNew->sprite = armourEquippedTextures[stateOfArmour(armourPackIndex)];
    showOnly(armourEquppedText, stateOfArmour(armourPackIndex));
    // The badges have to be in the order of the armour ids, since position alone gives the id.
    for (int id = 0; const Ref<Picture>& badge : armourEquipBtns) {
        const ArmourState state = stateOfArmour(id++);
        badge->object().setActive(state != notOwned);
        badge->sprite = armourEquippedTextures[state];
    }
}

void StoreUIController::BackClicked() {
    playClick();
    // `aside` returns to the page it was opened from and `subPage` to page 0; from elsewhere, Back
    // closes the store.
    if (storeScreenId == aside) return showPage(previousScreenId);
    if (storeScreenId == subPage) return showPage(0);
    close();
}

void StoreUIController::close() {
    object().setActive(false);
    openPanel(MenuScreenId::mainMenu);
    // Without the flag, which `OpenInApp` can set, the time scale is left as it is. Clearing it
    // limits the request to one closing.
    if (std::exchange(checkForTimescale, false)) gameTime().setScale(1);
    closed();
}

void StoreUIController::ContinuePressed() {
    if (isGamePlay) return BackClicked();
    playClick();
    startClicked();
}

void StoreUIController::startClicked() {
    playClick();
    if (loadingGamePlay) loadingGamePlay->LoadScene();
}

void StoreUIController::OpenInApp(bool checkTime) {
    notEnoughCoins();
    // `checkTime` can set the flag but not clear it: a call with false keeps an earlier request
    // until the store closes.
    if (checkTime) checkForTimescale = true;
}

}  // namespace game
