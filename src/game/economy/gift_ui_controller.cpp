/*
 * Shows the gift popup in one of two ways: `ShowGift` pays the gift and sets its text before
 * opening, while `ShowGiftAfterVideo` just remembers the gift and opens. Both end in `OkPressed`,
 * which closes the popup and calls back the HUD if the scene has one.
 */
#include "game/economy/gift_ui_controller.h"

#include "engine/scene/chance.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/economy/store_manager.h"
#include "game/hud/ui_controller.h"

namespace game {

using namespace engine;

void GiftUIController::ShowGift(Gift id) {
    grant(id);
    object().setActive(true);
}

void GiftUIController::grant(Gift id) {
    StoreManager& wallet = *hub().storeManager;
    switch (id) {
        case Gift::mediPack:
        case Gift::anotherMediPack:
            wallet.GiveMediPack(1);
            return text->setText("Congratulation, you have been awarded with an extra Medipack");
        case Gift::cash:
            wallet.addCash(500);
            return text->setText("Congratulation, you have been awarded with 500 Cash");
        case Gift::grenades: {
            // Drawn once and kept, so that the wallet and the message agree on the number.
            const int count = chance().range(1, 4);
            wallet.GiveGernades(count);
            return text->setText(
                tr("Congratulation, you have been awarded with {} extra Gernades", count));
        }
        case Gift::sniper:
        case Gift::anotherSniper:
            return text->setText("Congratulation, Sniper Unlocked!!");
        case Gift::rocketLauncher:
            return text->setText("Congratulation, Rocket Launcher Unlocked!!");
        // Leaves the label as it was; `ShowGift` still opens the popup.
        case Gift::none:
            return;
    }
}

void GiftUIController::ShowGiftAfterVideo(Gift id) {
    // Set before the popup is shown; `onDisable` puts it back to `none`.
    defaultId = id;
    object().setActive(true);
}

void GiftUIController::OkPressed() {
    object().setActive(false);
    if (auto* hud = scene().find<UIController>()) hud->GiftCB();
}

}  // namespace game
