/*
 * Builds the vehicle's weapon panel and the coin store on an empty canvas and works them through
 * their own methods. Frames have to pass after building them, and after changing the store's page,
 * before the clicks begin.
 */
#include "content/screens/older/older_screens.h"

#include "content/screens/kit/panels.h"
#include "game/economy/legacy_keys.h"
#include "game/hud/weapon_switcher.h"
#include "game/menus/store.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

/// The pages that no control of the older scenes leads to.
class OlderScreens : public GameTest {
protected:
    Object& canvas_ = content::kit::canvas(scene().create("Canvas"));
};

TEST_F(OlderScreens, TheVehiclePanelPagesFromHealthDownToRocketsWhereItStays) {
    WeaponSwitcher& panel = content::addVehiclePanel(canvas_);
    runFrames(3);
    panel.fillStocks(9);
    panel.rockets->setActive(false);
    panel.air_strike_pack->setActive(true);
    const auto shown = [&] { return panel.label->text() + ": " + panel.ammosLeft->text(); };

    panel.rightClick();
    EXPECT_EQ(shown(), "Health: 0");
    EXPECT_FALSE(panel.right->activeSelf());
    // Four clicks to the left lead through three pages, and the last one repeats: at the end of
    // the row a further click must change nothing.
    for (const char* page : {"Air strike: 2", "Machine: ", "Rockets: 18", "Rockets: 18"}) {
        panel.leftClick();
        EXPECT_EQ(shown(), page);
    }
    EXPECT_TRUE(panel.right->activeSelf() && !panel.left->activeSelf());
}

TEST_F(OlderScreens, EachWeaponUpgradeOfTheStoreRaisesThePriceOfTheNext) {
    // The first upgrade costs 1000 and leaves 2499, one coin short of the 2500 that the second one
    // costs.
    preferences().setInt(legacyKey::coins, 3499);
    store& shop = content::addLegacyStore(canvas_, false);
    runFrames();
    shop.page = store::Page::weapons;
    runFrames();

    shop.buy_weapon_upgrade(0);
    EXPECT_EQ(store::mini_gun_upgrade_price(), 2500);
    shop.buy_weapon_upgrade(0);
    // The refused purchase only turns the page. Coins and level stay as the first upgrade left
    // them.
    EXPECT_EQ(shop.page, store::Page::notEnoughCoins);
    EXPECT_EQ(preferences().getInt(legacyKey::coins), 2499);
    EXPECT_EQ(preferences().getInt(legacyKey::miniGunLevel), 1);
}

}  // namespace
