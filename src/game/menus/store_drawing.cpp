/*
 * Draws the open store and acts on its buttons in the same pass. `onImmediate` stops time and
 * draws the frame, then either the prompt or the back button with the page that `page` names. A
 * press calls one of the store's purchase methods or sets `page`, and a change of page shows from
 * the next pass on.
 */
#include "engine/scene/game_time.h"
#include "game/menus/store.h"

namespace game {

using namespace engine;
using Text = StoreLook::Text;

void store::onImmediate(Immediate& gui) {
    if (!is_store_selected) {
        called = false;
        return;
    }
    // `called` limits this to the first pass of an opening; passes with the store closed clear it
    // again.
    if (!std::exchange(called, true)) gameTime().setScale(0);
    gui.setVirtualSize({native_width, native_height});
    drawFrame(gui);
    if (page == Page::notEnoughCoins) return drawPrompt(gui);

    const bool leaving = gui.button(look.back_btnR, look.back_btn);
    drawPage(gui);
    // Acted on after the page is drawn, since `back` can change `page` or leave the scene, and
    // this pass should finish the page it began.
    if (leaving) back();
}

void store::drawFrame(Immediate& gui) const {
    gui.picture({0, 0, native_width, native_height}, look.bg);
    gui.picture(look.bg2R, look.bg2);
    gui.picture(look.store_barR, look.store_bar);
    gui.picture(look.coinsBgR, look.coinsBg);
    gui.verbatim(look.total_coins_labelR, std::to_string(total_coins), look.skin.at(Text::coins));
    gui.label({530, 10, 200, 50}, "STORE", look.skin.at(Text::title));
}

void store::drawPage(Immediate& gui) {
    switch (page) {
        case Page::medipacks:
            // The braces fill a `PackPage` in the order of its members. Its `count` is a copy, so
            // a purchase made in this pass shows its new count in the next.
            return drawPacks(gui, {look.medi_pack_screen_btn, look.medi_pack_screen_btnR,
                                   medi_pack_deal, medi_prices, &store::buy_medic_pack,
                                   look.medic_count_tex, look.medi_pack_labelR, total_medi_pack});
        case Page::missiles:
            return drawPacks(gui,
                             {look.missile_screen_btn, look.missile_screen_btnR, missile_pack_deal,
                              missile_prices, &store::buy_misisle_pack, look.missile_count_tex,
                              look.missile_labelR, total_missile_pack});
        case Page::airStrikes:
            return drawPacks(
                gui, {look.air_strike_screen_btn, look.air_strike_screen_btnR, air_strike_pack_deal,
                      air_strike_prices, &store::buy_air_strike_pack, look.air_strike_count_tex,
                      look.air_strike_labelR, total_air_strike_pack});
        case Page::shields:
            return drawShields(gui);
        case Page::weapons:
            return drawWeapons(gui);
        default:
            return drawMainPage(gui);
    }
}

void store::drawMainPage(Immediate& gui) {
    if (gui.button(look.medi_pack_btnR, look.medi_pack_btn)) page = Page::medipacks;
    if (gui.button(look.missile_btnR, look.missile_btn)) page = Page::missiles;
    if (gui.button(look.armour_btnR, look.armour_btn)) page = Page::shields;
    if (gui.button(look.air_strike_btnR, look.air_strike_btn)) page = Page::airStrikes;
}

void store::drawPacks(Immediate& gui, const PackPage& packs) {
    // The lists run in parallel, and `at` throws if one is shorter than the places. With the
    // default deals and prices, the third medipack button sells 5 for 1000.
    for (std::size_t i = 0; i < packs.places.size(); ++i) {
        if (gui.button(packs.places[i], packs.buttons.at(i))) {
            (this->*packs.buy)(packs.deals.at(i), packs.prices.at(i));
        }
        drawPrice(gui, packs.places[i], packs.prices.at(i));
    }
    gui.picture(look.item_count_texR, packs.countPicture);
    gui.verbatim(packs.countPlace, fmt::format("X {}", packs.count), look.skin.at(Text::count));
}

void store::drawShields(Immediate& gui) {
    for (int kind = 0; kind < std::ssize(look.armoue_screen_btnR); ++kind) {
        const Area place = look.armoue_screen_btnR[kind];
        const bool pressed = gui.button(place, look.armour_screen_btn.at(kind));
        if (shield_count_array.at(kind) >= 1) {
            // `equip` runs before the picture is chosen, so the badge changes in the same pass.
            if (pressed) equip(kind);
            gui.picture({place.x, place.y + 265, 250, 70},
                        kind == armour_type_euiped ? look.equiped_tex : look.equipe_tex);
        } else {
            if (pressed) buy_armour_pack(kind, armour_prices.at(kind));
            drawPrice(gui, place, armour_prices.at(kind));
        }
    }
}

void store::drawWeapons(Immediate& gui) {
    for (int id = 0; id < 2; ++id) {
        const Area place = look.weapon_screen_btnR.at(id);
        if (gui.button(place, look.weapon_screen_btn.at(id))) buy_weapon_upgrade(id);
        // The price is read after the press, so a mini gun upgrade bought at 1000 shows 2500 at
        // once.
        drawPrice(gui, place, id == 0 ? mini_gun_upgrade_price() : rocket_launcher_upgrade_price());
        gui.verbatim(place, id == 0 ? "12" : "15", look.skin.at(Text::level));
    }
}

void store::drawPrompt(Immediate& gui) {
    gui.picture(look.no_money_bgR, look.no_money_bg);
    Area upperHalf = look.no_money_bgR;
    upperHalf.height /= 2;
    gui.label(upperHalf, "Not enough coins", look.skin.at(Text::prompt));
    gui.picture(look.yes_btnR, look.hover_watchBtn);
    // `back` goes to the main page from here, not to the page where the purchase was tried.
    if (gui.button(look.no_btnR, look.no_btn)) back();
}

void store::drawPrice(Immediate& gui, Area button, int price) const {
    // 30 to the right and 260 up, as y grows downwards: a button at (100, 400) has its price at
    // (130, 140).
    gui.verbatim(button.moved(30, -260), std::to_string(price), look.skin.at(Text::price));
}

}  // namespace game
