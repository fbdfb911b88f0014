/*
 * Dresses a `store` component with pictures, rectangles and button styles, and adds a panel whose
 * showing opens it. The fill functions each write their own part of one `StoreLook`. The pack
 * pages also read the deals from the component, so it has to exist before they are filled. Goods
 * are drawn from SVG art into textures once, while the store is being built, and the rectangles
 * are laid out on a screen of 1280 by 800.
 */
#include "content/models/palette.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/readouts.h"
#include "content/screens/older/older_screens.h"
#include "engine/platform/data_folder.h"
#include "engine/render/texture.h"
#include "game/menus/store.h"

namespace content {

using namespace engine;
using game::store;
using game::StoreLook;

namespace {

constexpr Vec2 screenSize{1280, 800};
constexpr Vec2 cardSize{250, 340};  // The store draws prices and ticks for cards of this size.

/// `count` cards side by side in the middle of the screen.
std::vector<Area> cardRow(int count) {
    // The space of 40 between cards gives way when the row gets too long. Four cards take min(290,
    // 1264 / 4 = 316) = 290, while five take 1264 / 5 = 252.8 and stand only 2.8 apart. From six
    // on, the step is less than a card's width and they overlap.
    const float pitch = std::min(cardSize.x + 40, (screenSize.x - 16) / count);
    // Centres the row: four cards span 3 * 290 + 250 = 1120, so the first starts at (1280 - 1120)
    // / 2 = 80.
    const float left = (screenSize.x - pitch * (count - 1) - cardSize.x) / 2;
    std::vector<Area> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i)
        places.push_back({left + pitch * i, 230, cardSize.x, cardSize.y});
    return places;
}

/// A picture of `count` of the goods, in one row or two.
Sprite goods(const char* art, int count = 1, Color tint = {}) {
    constexpr Vec2 size{300, 360};
    // Five goods make three columns and (5 + 2) / 3 = 2 rows; two goods make one column of two
    // rows. `count` must be at least 1, since zero columns would divide by zero below.
    const int columns = (count + 1) / 2;
    const int rows = (count + columns - 1) / columns;
    // The largest square that fits both ways: for five goods, min(300 / 3, 360 / 2) = 100.
    const int side = static_cast<int>(std::min(size.x / columns, size.y / rows));
    const std::string path = fmt::format("art/goods/{}.svg", art);
    const Image one = Image::fromSvg(dataFolder().read(path), side, side, path);

    Image sheet(static_cast<int>(size.x), static_cast<int>(size.y));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A short last row is centred by itself. With five goods the second row holds min(3, 5 -
        // 3) = 2, and starts at (300 - 200) / 2 = 50.
        const int inRow = std::min(columns, count - row * columns);
        sheet.paste(one, (sheet.width() - inRow * side) / 2 + i % columns * side,
                    (sheet.height() - rows * side) / 2 + row * side);
    }
    // The tint goes on the sprite and not into the pixels, so one drawing serves shields of
    // several colours.
    return {.texture = makeTexture(std::move(sheet)), .color = tint};
}

ButtonStyle card(std::string name, Sprite picture) {
    return {std::move(name), theme::plate::card, std::move(picture)};
}

// A deal's number is both the button's name and how many goods are drawn: 5 gives "Buy5" with five
// pictures.
std::vector<ButtonStyle> packCards(const char* art, const std::vector<int>& deals) {
    std::vector<ButtonStyle> cards;
    cards.reserve(deals.size());
    for (int count : deals) cards.push_back(card(fmt::format("Buy{}", count), goods(art, count)));
    return cards;
}

void fillSkin(StoreLook& look) {
    using enum StoreLook::Text;
    const TextStyle number = theme::text::number.sized(32);
    look.skin = {{coins, number.aligned(anchor::left)},
                 {count, number.aligned(anchor::left)},
                 {price, number.sized(36).colored(theme::amber).aligned(anchor::bottomLeft)},
                 {prompt, theme::text::heading},
                 {level, number.aligned(anchor::bottom)},
                 {title, theme::text::title.sized(40)}};
}

void fillFrame(StoreLook& look) {
    look.bg = theme::plate::dimmer;
    look.bg2 = theme::plate::flat(theme::ink.withAlpha(0.8f));
    // This band runs from 180 to 680, which takes in the cards at 230 to 570 and the stock count
    // at 600 to 648.
    look.bg2R = {0, 180, screenSize.x, 500};
    look.store_bar = look.bg2;
    look.store_barR = {0, 0, screenSize.x, 72};
    look.coinsBg = kit::currencySprite(kit::Currency::coins);
    look.coinsBgR = {1090, 16, 40, 40};
    // Starts 8 to the right of the coin, which ends at 1130, and stops 12 short of the screen's
    // edge.
    look.total_coins_labelR = {1138, 10, 130, 52};
    look.back_btn = {"Back", theme::plate::secondary, iconSprite("back", theme::paper)};
    look.back_btnR = {20, 8, 56, 56};
}

void fillMainPage(StoreLook& look) {
    const std::vector<Area> places = cardRow(4);
    look.medi_pack_btn = card("Medipacks", goods("medipack"));
    look.medi_pack_btnR = places[0];
    look.missile_btn = card("Missiles", goods("missile"));
    look.missile_btnR = places[1];
    look.armour_btn = card("Shields", goods("armour", 1, palette::desertTan));
    look.armour_btnR = places[2];
    look.air_strike_btn = card("AirStrikes", goods("jet"));
    look.air_strike_btnR = places[3];
}

void fillPackPages(store& shop) {
    StoreLook& look = shop.look;
    look.medi_pack_screen_btn = packCards("medipack", shop.medi_pack_deal);
    look.missile_screen_btn = packCards("missile", shop.missile_pack_deal);
    look.air_strike_screen_btn = packCards("jet", shop.air_strike_pack_deal);
    // The three pages share one row of three places, whatever the length of their deal lists.
    look.medi_pack_screen_btnR = look.missile_screen_btnR = look.air_strike_screen_btnR =
        cardRow(3);

    look.medic_count_tex = iconSprite("medipack", theme::paper);
    look.missile_count_tex = iconSprite("missile", theme::paper);
    look.air_strike_count_tex = iconSprite("airstrike", theme::paper);
    look.item_count_texR = {580, 600, 48, 48};
    look.medi_pack_labelR = look.missile_labelR = look.air_strike_labelR = {640, 600, 160, 48};
}

void fillEquipmentPages(StoreLook& look) {
    using namespace palette;
    for (Color cloth : {desertTan, olive, teal, indigo, brass}) {
        // The size is read before the card is added, so the names run from Shield0 to Shield4 in
        // the order of the colours. Reordering the colours changes which shield each name stands
        // for.
        const std::string name = fmt::format("Shield{}", look.armour_screen_btn.size());
        look.armour_screen_btn.push_back(card(name, goods("armour", 1, cloth)));
    }
    // The places are counted by the store but the cards by the colours above, so change the two
    // together.
    look.armoue_screen_btnR = cardRow(store::max_type_of_shields);
    look.equipe_tex = iconSprite("check", theme::hairline);
    look.equiped_tex = iconSprite("check", theme::green);

    look.weapon_screen_btn = {card("MiniGun", iconSprite("turret", theme::paper)),
                              card("RocketLauncher", iconSprite("missile", theme::paper))};
    look.weapon_screen_btnR = cardRow(2);
}

void fillPrompt(StoreLook& look) {
    look.no_money_bg = theme::plate::window;
    look.no_money_bgR = {360, 290, 560, 260};
    look.hover_watchBtn = iconSprite("video", theme::hairline);
    // Both buttons stand 80 in from the window's sides, with 40 between them.
    look.yes_btnR = {440, 440, 180, 70};
    look.no_btn = {"Close", theme::plate::secondary, iconSprite("close", theme::paper)};
    look.no_btnR = {660, 440, 180, 70};
}

}  // namespace

store& addLegacyStore(Object& canvas, bool inLevel) {
    auto& shop = kit::group(canvas, "LegacyStore").add<store>();
    shop.is_game_play = inLevel;
    fillSkin(shop.look);
    fillFrame(shop.look);
    fillMainPage(shop.look);
    fillPackPages(shop);
    fillEquipmentPages(shop.look);
    fillPrompt(shop.look);

    Object& panel = kit::group(canvas, "StorePanel");
    panel.setActive(!inLevel);
    panel.require<Widget>().catchesPointer = true;
    kit::freePointer(panel);
    // This hook and the next hold the store by reference, so it must outlive the panel; both hang
    // on the same canvas.
    kit::onBack(panel, [&shop] { shop.back(); });
    kit::whenShown(panel, [&shop] { shop.showStore(); });
    shop.storepanel = panel;
    return shop;
}

}  // namespace content
