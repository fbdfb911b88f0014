/*
 * Builds the strip along a menu's top edge, with two corner buttons and a wallet of three currency
 * chips, and stores each of them in one controller.
 */
#include "content/screens/menus/page.h"
#include "content/screens/menus/panels.h"
#include "game/menus/top_bar_ui_controller.h"

namespace content::menus {

using namespace engine;
using kit::Currency;

void addTopBar(Object& canvas) {
    Object& root = kit::group(canvas, "TopBar", Placement::topStrip(topBarHeight));
    auto& bar = root.add<game::TopBarUiController>();
    // Exit and Back share this callback, so a click does not tell the controller which one was
    // pressed.
    const auto back = [&bar] { bar.ButtonClicks("Back"); };
    bar.exitBtn = cornerButton(root, "Exit", "exit", back).object();
    bar.backBtn = cornerButton(root, "Back", "back", back).object();
    bar.ShowBackBtn(false);

    Object& wallet = walletRow(root);
    bar.xpCount = kit::currencyChip(wallet, "XP", Currency::experience);
    bar.coinsCount = kit::currencyChip(wallet, "Coins", Currency::coins);
    bar.cashCount = kit::currencyChip(wallet, "Cash", Currency::cash, kit::sized({300, 64}),
                                      [&bar] { bar.WatchVideo(); });
}

}  // namespace content::menus
