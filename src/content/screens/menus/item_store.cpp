/*
 * Builds the item store in two forms over one `StoreUIController`: a panel of the menus and an
 * overlay for a level. `addStore` makes what they share, namely a sheet with one tab and one page
 * for each department, and the continue button. The controller finds pages and tab highlights by
 * page number, so both lists are sized before any department is added. Afterwards `addItemStore`
 * adds the destination label and the shortcut to the guns, and `addLevelStore` adds a dimmer, a
 * wallet and a way back.
 */
#include "content/screens/menus/item_store.h"

#include "content/screens/kit/choices.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/fit_to_text.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/menus/campaign.h"
#include "content/screens/menus/store_pages.h"
#include "game/core/sound_controller.h"
#include "game/menus/store_ui_controller.h"
#include "game/menus/ui_screens_handler.h"

namespace content::menus {

using namespace engine;
using game::StoreUIController;
using theme::gap;
using theme::padding;

namespace {

// What the sheet has left beside the page, after padding on both sides and a gap between tabs and
// page.
constexpr Vec2 tabSize{stageSize.x - storePageSize.x - 2 * padding - gap, 132};
constexpr Vec2 continueSize{440, 104};

struct Department {
    // Index into `storeScreens` and `selectedPanel`, and the argument of `MainScreenitemClicked`.
    // It must be unique and lie between 0 and `StoreUIController::aside`.
    int page;
    const char* name;
    const char* caption;
    const char* icon;
    // Puts the goods on the page and may hook them up to the store.
    void (*fill)(Object& page, StoreUIController& store);
    Ref<Label> StoreUIController::*stock = nullptr;  ///< Shows how many the player has.
};

// The order here is the order of the tabs from top to bottom; it need not follow the page numbers.
constexpr Department departments[] = {
    {StoreUIController::firstPage, "MediPacks", "Medipacks", "medipack", fillMediPackPage,
     &StoreUIController::mediPackTotalCount},
    {0, "Armours", "Armour", "armour", fillArmourPage},
    {2, "Missiles", "Missiles", "missile", fillMissilePage,
     &StoreUIController::missilePackTotalCount},
    {3, "AirStrikes", "Air strikes", "airstrike", fillAirStrikePage,
     &StoreUIController::airStrikePackTotalCount},
    {StoreUIController::aside, "FreeCoins", "Free coins", "video", fillFreeCoinPage},
};

void addDepartment(Object& tabs, Object& sheet, StoreUIController& store,
                   const Department& department) {
    constexpr Vec2 stockSize{72, 56};
    const kit::Tab tab = kit::tab(
        tabs, department.name,
        {.text = department.caption, .icon = department.icon, .place = kit::sized(tabSize)},
        [&store, id = department.page] { store.MainScreenitemClicked(id); });
    Object& button = tab.button.object();
    Object& caption = button.child("Caption");
    // The caption gives up 72 on the right for the stock badge, or nothing if the department has
    // none.
    const float stockRoom = department.stock ? stockSize.x : 0;
    caption.require<Widget>().place(Placement::inset(108, gap, stockRoom + 1.5f * gap, gap));
    caption.require<Label>().style = theme::text::heading.sized(32).aligned(anchor::left).wrapped();
    if (department.stock) {
        Object& badge = kit::picture(button, "Stock", theme::plate::well,
                                     Placement::at(anchor::right, stockSize, {-gap, 0}))
                            .object();
        // `stock` points to a member of the controller, so this sets whichever label the
        // department's row in the table names.
        store.*department.stock = kit::label(badge, "Count", {}, {}, theme::text::number.sized(34));
    }

    Object& page = kit::group(sheet, "Page", Placement::at(anchor::right, storePageSize));
    kit::easeIn(page);
    // The page is filled first and hidden afterwards; the controller then has a reference to it
    // for showing it.
    department.fill(page, store);
    page.setActive(false);
    store.storeScreens[department.page] = page;
    store.selectedPanel[department.page] = tab.highlight;
}

StoreUIController& addStore(const Page& page) {
    auto& store = page.root.add<StoreUIController>();
    // Page numbers run up to and including `aside`, hence the extra one. The departments write by
    // index without a bounds check, so this must come before the loop.
    store.storeScreens.resize(StoreUIController::aside + 1);
    store.selectedPanel.resize(StoreUIController::aside + 1);

    Object& sheet = kit::panel(page.stage, "Sheet", Placement::topStrip(storePageSize.y));
    Object& tabs = kit::column(sheet, "Tabs", Placement::leftStrip(tabSize.x, padding),
                               anchor::centre, gap / 2);
    for (const Department& department : departments) addDepartment(tabs, sheet, store, department);

    const auto corner = Placement::at(anchor::bottomRight, continueSize);
    store.continueBtn =
        kit::textButton(page.stage, "Continue",
                        {"Continue", "play", kit::Tone::primary, corner, Key::enter},
                        [&store] { store.ContinuePressed(); })
            .object();
    return store;
}

/// Says, beside the continue button, which level it starts.
void addDestination(Object& continueButton) {
    // Pins the label's right edge to a point left of the button's left edge, so longer text grows
    // away from the button. As a child of the button, the label also comes and goes with it.
    const Placement beside{anchor::left, anchor::left, anchor::right, {-padding, 0}, {}};
    Label& level =
        kit::platedLabel(continueButton, "Destination", {}, beside, theme::text::hud, 700);
    // The text is set at each showing, because another level may have been selected since the last
    // one.
    kit::whenShown(level.object(), [&level] { level.setText(titleOf(game::selectedLevel())); });
}

}  // namespace

StoreUIController& addItemStore(Object& canvas) {
    const Page page = addPage(canvas, "ItemStore", "Store");
    StoreUIController& store = addStore(page);
    // Needs `continueBtn`, which `addStore` has just set.
    addDestination(*store.continueBtn);
    const auto corner = Placement::at(anchor::bottomLeft, {520, continueSize.y});
    store.PurchaseGun = kit::textButton(page.stage, "PurchaseGun",
                                        {.text = "Buy a new gun", .icon = "gun", .place = corner},
                                        [] {
                                            game::playClick();
                                            game::openPanel(game::MenuScreenId::gunStore);
                                        })
                            .object();
    // Starts hidden; the controller holds the reference through which it can be shown.
    store.PurchaseGun->setActive(false);
    return store;
}

StoreUIController& addLevelStore(Object& canvas) {
    const Page page = addPage(canvas, "ItemStore", "Store");
    // Hidden before the rest is built, so the overlay does not show up when the level starts.
    page.root.setActive(false);
    // The dimmer is made after the page's own parts, so it is moved to the first place to lie
    // behind them.
    kit::dimmer(page.root, "Shield").setSiblingIndex(0);
    StoreUIController& store = addStore(page);
    store.isGamePlay = true;

    Object& bar = kit::group(page.root, "TopBar", Placement::topStrip(topBarHeight));
    // Escape does the same as a press of this button.
    cornerButton(bar, "Back", "back", [&store] { store.BackClicked(); }).keys = {Key::escape};
    Object& wallet = walletRow(bar);
    store.totalCoins = kit::currencyChip(wallet, "Coins", kit::Currency::coins);
    store.totalCash = kit::currencyChip(wallet, "Cash", kit::Currency::cash);
    return store;
}

}  // namespace content::menus
