/*
 * Assembles the whole HUD and returns its UIController. The root canvas takes the damage overlays,
 * controls, frame and banner; a second canvas takes the dialogs and end screens. Each step stores
 * its widgets in the UIController, and later steps read them back, so the order of calls matters
 * for more than what is drawn on top.
 */
#include "content/screens/hud/hud.h"

#include <array>

#include "content/screens/hud/layouts.h"
#include "content/screens/hud/pop_ups.h"
#include "content/screens/hud/screens.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/panels.h"
#include "content/screens/menus/item_store.h"
#include "engine/anim/tweener.h"
#include "engine/scene/scene.h"
#include "game/economy/gift_ui_controller.h"
#include "game/hud/tutorial_ui_controller.h"
#include "game/hud/ui_controller.h"
#include "game/menus/store_ui_controller.h"

namespace content {

using namespace engine;
using game::UIController;

namespace {

/// Brings the dark down slowly, before an end screen.
Object& addFader(Object& parent) {
    Object& fader = kit::hidden(kit::dimmer(parent, "Fader"));
    auto& tweener = fader.add<Tweener>();
    tweener.duration = 1.5f;
    // The tween's progress is used as the alpha, from clear at 0 to fully dark at 1.
    tweener.apply = [&shade = fader.require<Picture>()](float done) { shade.color.a = done; };
    // Puts the shade at its clear start, so that it does not flash dark when first shown.
    tweener.resetToBeginning();
    kit::whenShown(fader, [&tweener] { tweener.playForward(); });
    return fader;
}

void addStore(Object& screens, UIController& hud) {
    game::StoreUIController& store = menus::addLevelStore(screens);
    store.closed.connect(hud, [&hud] { hud.hideStore(); });
    hud.storeUI = store.object();
}

/// A lesson's card stands higher than a dialog's window on a wide screen.
void hideLessonsUnderDialogs(UIController& hud) {
    // Follows these references as they stand now, so all seven screens must be built already.
    const std::array<Object*, 7> dialogs{&hud.GiftUI->object(),   hud.retryUI.get(),
                                         hud.levelFailedUI.get(), hud.levelCompleteUI.get(),
                                         hud.pauseUI.get(),       hud.storePopUpUI.get(),
                                         hud.storeUI.get()};
    for (const Ref<Object>& layout : hud.allControllersUI) {
        auto* lessons = layout->getInChildren<game::TutorialUIController>(Search::all);
        // A layout without lessons has nothing to hide.
        if (!lessons) continue;
        for (Object* dialog : dialogs) kit::hideWhileShown(*dialog, lessons->object());
    }
}

/// From the lowest to the topmost.
void addScreens(Object& screens, UIController& hud) {
    addIntroOverlay(screens, hud);
    addBriefing(screens, hud);
    addGift(screens, hud);
    // Added before the end screens, so it darkens the play beneath them and not the screens
    // themselves.
    hud.fader = addFader(screens);
    addContinueOffer(screens, hud);
    addLevelFailed(screens, hud);
    addLevelComplete(screens, hud);
    addPauseScreen(screens, hud);
    addStorePrompt(screens, hud);
    addStore(screens, hud);
    addLoadingOverlay(screens, hud);
    // Has to stay last, once the gift, defeat, pause and store screens above are in place.
    hideLessonsUnderDialogs(hud);
}

}  // namespace

UIController& addHud(Scene& scene, game::AllGameControllers& rigs) {
    Object& root = kit::canvas(scene.create("HUD"), theme::order::hud);
    auto& hud = root.add<UIController>();
    addDamageOverlays(root, hud);
    addLayouts(kit::group(root, "Controls"), hud, rigs);
    // Goes before addScreens, where the gift button is hung on the frame.
    addFrame(root, hud);
    addMessageBanner(root, hud);
    addScreens(kit::canvas(scene.create("LevelScreens")), hud);
    addPopUpService(scene);
    return hud;
}

}  // namespace content
