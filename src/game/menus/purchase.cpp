/*
 * Sells one thing for either currency: the wallet is charged first, then the caller's `grant`
 * delivers, and the store event comes last so that listeners read the final counts.
 */
#include "game/menus/purchase.h"

#include "engine/ui/label.h"
#include "game/core/event_manager.h"
#include "game/core/sound_controller.h"
#include "game/economy/store_manager.h"
#include "game/hud/not_enough_credit_ui.h"
#include "game/menus/menu_support.h"

namespace game {

using namespace engine;

bool purchase(Object& screen, Price price, const std::function<void()>& grant) {
    StoreManager& wallet = *hub().storeManager;
    const bool inCash = price.currency == Price::cash;
    // A balance equal to the price is enough: 100 coins pay for 100 and leave 0.
    if ((inCash ? wallet.GetTotalCashCount() : wallet.GetTotalCoinsCount()) < price.amount) {
        Object& panel = showNotEnoughCash(screen);
        if (!inCash) panel.require<NotEnoughCreditUI>().title->setText("Not enough coins");
        return false;
    }
    inCash ? wallet.consumeCash(price.amount) : wallet.consumeCoins(price.amount);
    grant();
    hub().soundController->PlayStoreProduct();
    hub().eventManager->UpdateStoreUI();
    return true;
}

}  // namespace game
