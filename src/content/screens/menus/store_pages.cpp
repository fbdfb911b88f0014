/*
 * Fills the pages of the store. Medipacks and armour, sold for cash, share a showcase: large
 * pictures at the left, facts and one buy button at the right, a shelf of tiles below. Missiles
 * and air strikes, sold for coins, share a row of cards, each with its own button. Prices and
 * counts come from the store manager; the widgets go to StoreUIController, whose methods the
 * buttons call. Its lists are filled in order of id, so an id is also the index in them and in the
 * prices.
 */
#include "content/screens/menus/store_pages.h"

#include "content/models/palette.h"
#include "content/screens/kit/choices.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/menus/page.h"
#include "game/economy/store_manager.h"
#include "game/menus/not_enough_coins_ui.h"
#include "game/menus/store_ui_controller.h"

namespace content::menus {

using namespace engine;
using game::StoreUIController;
using kit::Currency;
using theme::gap;
using theme::padding;

namespace {

// The room left above the shelf and above the buy button is worked out from these heights, so the
// parts move together when one changes.
constexpr float shelfHeight = 180;
constexpr float buyHeight = 96;
constexpr float showcaseWidth = 760;

struct ArmourLook {
    const char* name;
    Color cloth;
};

/// By armour id.
constexpr std::array<ArmourLook, 4> armourLooks{{
    {"Light vest", palette::sand},
    {"Field vest", palette::scrub},
    {"Assault vest", theme::blue},
    {"Heavy vest", palette::steel},
}};

// Read while the pages are filled, so the hub must have its store manager before that.
const game::StoreManager& wallet() {
    return *game::hub().storeManager;
}

/// `count` copies of a square drawing, fanned out behind the middle one.
void addPile(Object& parent, const std::string& art, int count, float size, Color tint = {}) {
    // Copies in a pile are smaller, to make room for the fan: at size 400 each is 312 wide.
    const float each = count == 1 ? size : 0.78f * size;
    // More than three copies stand closer together, which keeps a large pile from spreading too
    // wide.
    const Vec2 step = size * Vec2{count > 3 ? 0.16f : 0.24f, 0.08f};
    const int lastRank = count / 2;
    // Goes from back to front, as later pictures lie over earlier ones, so copy 0 ends up on top.
    for (int i = count - 1; i >= 0; --i) {
        // Ranks run 0, 1, 1, 2, 2, and of each pair the odd copy goes left and the even one right.
        // Five copies at size 100 stand at x 0, -16, 16, -32 and 32, with y from -8 in front to 8
        // at the back, so the pile stays centred.
        const float rank = std::ceil(static_cast<float>(i) / 2);
        const Vec2 offset =
            step * Vec2{i % 2 ? -rank : rank, rank - static_cast<float>(lastRank) / 2};
        addArt(parent, art, Placement::centredAt(anchor::centre, Vec2{each}, offset)).color =
            tint.shaded(1 - 0.2f * rank);
    }
}

/// One kind of goods on show at the left, its facts at the right, and a shelf of tiles below.
struct Showcase {
    Object& display;
    Object& facts;
    Object& shelf;
    Label& value;
    float nameSize = 52;  ///< Of the goods' names on the shelf.
};

Showcase addShowcase(Object& page, Phrase heading, Phrase text, Phrase valueName) {
    Object& upper = kit::group(page, "Showcase", Placement::inset(0, 0, 0, shelfHeight + padding));
    Object& display = kit::group(upper, "Display", Placement::leftStrip(showcaseWidth));
    kit::glow(display, kit::sized({540, 540}));

    Object& facts =
        kit::group(upper, "Facts",
                   Placement::inset(showcaseWidth + padding, 1.5f * padding, 1.5f * padding, gap));
    kit::title(facts, std::move(heading), Placement::topStrip(88));
    kit::label(facts, "Text", std::move(text), Placement::topStrip(150, 112),
               theme::text::paragraph.aligned(anchor::topLeft));
    // Leaves buyHeight and a gap free beneath it, where the callers put their buy button.
    Object& line = kit::picture(facts, "Value", theme::plate::well,
                                Placement::bottomStrip(80, buyHeight + gap))
                       .object();
    kit::label(line, "Name", std::move(valueName), Placement::inset(padding, 0, 150, 0),
               theme::text::caption.aligned(anchor::left));
    Label& value = kit::label(line, "Amount", {}, Placement::rightStrip(110, padding),
                              theme::text::number.sized(48).aligned(anchor::right));
    return {display, facts, kit::row(page, "Shelf", Placement::bottomStrip(shelfHeight, padding)),
            value};
}

struct Goods {
    std::string art;
    int pile = 1;
    Color tint;
    Phrase name;
    int price = 0;
};

/// Adds the goods' large picture to `pictures`, and their tile's frame to `highlights`.
Object& addToShowcase(const Showcase& showcase, std::string name, const Goods& goods, float width,
                      game::ObjectList& pictures, game::ObjectList& highlights,
                      kit::Action choose) {
    // The large pictures of all the goods share the middle of the display, so they go into a list
    // through which one can be picked out.
    Object& large = kit::group(showcase.display, "Goods");
    addPile(large, goods.art, goods.pile, 400, goods.tint);
    kit::easeIn(large, &large);
    pictures.emplace_back(large);

    Button& button = kit::tileButton(showcase.shelf, std::move(name),
                                     kit::sized({width, shelfHeight}), std::move(choose));
    // Added once for each large picture, so both lists keep the same index for the same goods.
    highlights.emplace_back(kit::addHighlight(button));
    const float pictureWidth = 0.45f * width;
    Object& tile = button.object();
    addPile(kit::group(tile, "Goods", Placement::leftStrip(pictureWidth, gap / 2)), goods.art,
            goods.pile, 130, goods.tint);
    Object& words = kit::group(tile, "Words", Placement::inset(pictureWidth, gap, gap, gap));
    kit::label(words, "Name", goods.name, Placement::topStrip(88),
               theme::text::heading.sized(showcase.nameSize).wrapped());
    // The currency is fixed to cash here, so goods for coins would need another tile.
    addAmount(words, "Price", kit::currencySprite(Currency::cash), Placement::bottomStrip(56),
              theme::text::number.sized(34))
        .setNumber(goods.price);
    return tile;
}

/// Of each of `count` tiles that share the page's width.
float tileWidth(std::size_t count) {
    // There is one gap fewer than there are tiles, so a gap is added before the division and taken
    // off each tile. With 1000 units of room, a gap of 20 and 4 tiles, 1020 / 4 - 20 is 235, and 4
    // * 235 + 3 * 20 is 1000 again. The count must not be zero.
    return (storePageSize.x - 2 * padding + gap) / static_cast<float>(count) - gap;
}

/// Goods that are sold for coins, each pack with its own button.
struct CoinPacks {
    const char* name;
    const char* heading;
    const char* text;
    const char* art;
    // References, not copies, so the lists must last until the page is filled.
    const std::vector<int>& prices;
    const std::vector<int>& counts;
    void (StoreUIController::*buy)(int);
};

void fillCoinPage(Object& page, StoreUIController& store, const CoinPacks& packs) {
    constexpr float cardHeight = 520;
    kit::title(page, packs.heading, Placement::topStrip(88, padding, padding));
    kit::label(page, "Text", packs.text, Placement::topStrip(60, 132, padding),
               theme::text::body.aligned(anchor::left));
    Object& cards = kit::row(page, "Packs", Placement::bottomStrip(cardHeight, padding));
    // The prices decide how many cards there are, and the counts need an entry for each of them.
    for (int id = 0; id < std::ssize(packs.prices); ++id) {
        const Placement place = kit::sized({tileWidth(packs.prices.size()), cardHeight});
        Object& card = kit::picture(cards, "Pack", theme::plate::card, place).object();
        Object& display = kit::group(card, "Display", Placement::topStrip(320, gap));
        kit::glow(display, kit::sized({320, 320}));
        addPile(display, packs.art, packs.counts[id], 270);
        kit::label(card, "Count", tr("× {}", packs.counts[id]),
                   Placement::bottomStrip(76, buyHeight + 1.5f * gap), theme::text::title);
        // Names count from 1 and ids from 0, so "BuyMissiles 1" buys id 0. The handler copies the
        // method pointer, as packs is gone by the time of a click.
        priceButton(card, fmt::format("Buy{} {}", packs.name, id + 1), "Buy", Currency::coins,
                    Placement::bottomStrip(buyHeight, gap, gap),
                    [&store, buy = packs.buy, id] { (store.*buy)(id); })
            .price.setNumber(packs.prices[id]);
    }
}

void addArmourButton(Object& facts, StoreUIController& store) {
    const PriceButton buy =
        priceButton(facts, "BuyArmour", "Buy", Currency::cash, Placement::bottomStrip(buyHeight),
                    [&store] { store.ArmourPackBuyClicked(); });
    Object& button = buy.button.object();
    // The words lie on the same button as the offer, so it can change its face without being built
    // again.
    const auto word = [&](const char* text, Color color) -> Object& {
        return kit::label(button, text, text, {}, theme::text::heading.colored(color)).object();
    };
    // The button's own plate, which can then be swapped for one of the three below.
    store.armourEquipBtnNew = button.require<Picture>();
    store.armourPackSingleCost = buy.price;
    // Equip, equipped, buy: the plates below follow the same order, so a new state has to go into
    // both lists at the same index.
    store.armourEquppedText = {word("Equip", theme::paper), word("Equipped", theme::amber),
                               buy.offer};
    store.armourEquippedTextures = {theme::plate::secondary, theme::plate::chosenCard,
                                    theme::plate::positive};
}

}  // namespace

void fillMediPackPage(Object& page, StoreUIController& store) {
    const Showcase showcase = addShowcase(
        page, "Medipacks", "Each one restores all of your health in the middle of a fight.",
        "In this pack");
    addArrows(
        showcase.display, "MediPack", [&store] { store.MediPackLeftClicked(); },
        [&store] { store.MediPackRightClicked(); });
    store.mediPackSingleValue = showcase.value;
    // One label serves all the packs, so its number is not set here but left to the controller.
    store.mediPackSingleCost =
        priceButton(showcase.facts, "BuyMediPack", "Buy", Currency::cash,
                    Placement::bottomStrip(buyHeight), [&store] { store.MediPackBuyClicked(); })
            .price;
    // A further price adds a further tile, provided that there is an item count at the same index.
    const std::vector<int>& prices = wallet().mediPackCoinPrice;
    for (int id = 0; id < std::ssize(prices); ++id) {
        const int count = wallet().mediPackItemCount[id];
        // The tile's name counts from 1 while its click passes the id from 0. The pile has as many
        // copies as the pack has items, so a pack of 3 shows three.
        addToShowcase(showcase, fmt::format("MediPack {}", id + 1),
                      {"goods/medipack", count, {}, tr("× {}", count), prices[id]},
                      tileWidth(prices.size()), store.mediItemsBig, store.mediSelectedItem,
                      [&store, id] { store.MediPackClicked(id); });
    }
}

void fillArmourPage(Object& page, StoreUIController& store) {
    Showcase showcase = addShowcase(
        page, "Armour",
        "Put it on during a level, and it takes the hits for you. It lasts for that level.",
        "Protection");
    // Armour has names where medipacks have short counts, so the text is smaller than the usual
    // 52. Set before the tiles are added, as they read it.
    showcase.nameSize = 30;
    addArrows(
        showcase.display, "Armour", [&store] { store.ArmourPackLeftClicked(); },
        [&store] { store.ArmourRightClicked(); });
    store.armourSingleValue = showcase.value;
    addArmourButton(showcase.facts, store);
    const std::vector<int>& prices = wallet().armourPackCoinPrice;
    for (int id = 0; id < std::ssize(prices); ++id) {
        // at() throws for an id that has no look, so a fifth price needs a fifth entry in
        // armourLooks.
        const ArmourLook& look = armourLooks.at(id);
        Object& tile =
            addToShowcase(showcase, fmt::format("Armour {}", id + 1),
                          {"goods/armour", 1, look.cloth, look.name, prices[id]},
                          tileWidth(prices.size()), store.armourItemsBig, store.armourSelectedItem,
                          [&store, id] { store.ArmourPackClicked(id); });
        // Starts without a sprite of its own. The controller reaches it through armourEquipBtns,
        // at the armour's id.
        Picture& badge = kit::picture(tile, "Owned", {},
                                      Placement::at(anchor::bottomLeft, {52, 52}, Vec2{gap / 2}));
        kit::icon(badge.object(), "check", Placement::inset(11));
        store.armourEquipBtns.emplace_back(badge);
    }
}

void fillMissilePage(Object& page, StoreUIController& store) {
    fillCoinPage(page, store,
                 {"Missiles", "Missiles",
                  "Spare rockets for mounted guns, against vehicles and helicopters.",
                  "goods/missile", wallet().missilePackCoinPrice, wallet().missilePackItemCount,
                  &StoreUIController::MissilePackClicked});
}

void fillAirStrikePage(Object& page, StoreUIController& store) {
    // Prices, counts and handler must belong to the same goods, as one id is used with all three.
    fillCoinPage(page, store,
                 {"AirStrikes", "Air strikes", "Call in a bombing run on the enemy's position.",
                  "goods/jet", wallet().airStrikePackCoinPrice, wallet().airStrikePackItemCount,
                  &StoreUIController::AirStrikePackClicked});
}

void fillFreeCoinPage(Object& page, StoreUIController& store) {
    // Sits on the page itself, and the handlers of the buttons below keep a reference to it.
    auto& offer = page.add<game::NotEnoughCoinsUI>();
    offer.refStoreUI = store;
    kit::title(page, "Not enough coins?", Placement::topStrip(88, padding, padding));
    // Heights count from the middle of the page, and negative ones lie below it: the coin at 70,
    // the text at -120, the thanks at -190.
    const auto middle = [](Vec2 size, float y) {
        return Placement::centredAt(anchor::centre, size, {0, y});
    };
    kit::glow(page, middle({420, 420}, 70));
    kit::picture(page, "Coin", kit::currencySprite(Currency::coins), middle({220, 220}, 70));
    kit::label(page, "Text", "Watch a video for a coin. The daily rewards bring many more.",
               middle({1200, 60}, -120));
    Label& thanks =
        kit::label(page, "Congrats", tr("+{} coin", game::NotEnoughCoinsUI::coinsPerVideo),
                   middle({600, 60}, -190), theme::text::heading.colored(theme::green));
    offer.congratsWindow = thanks.object();
    // Starts hidden; the component holds it in this field and can show it later.
    offer.congratsWindow->setActive(false);

    Object& buttons =
        kit::row(page, "Buttons", Placement::bottomStrip(theme::controlHeight, padding));
    // Both buttons call the component on this page, which reaches the store through refStoreUI.
    kit::textButton(buttons, "WatchVideo", {"Watch video", "video", kit::Tone::positive},
                    [&offer] { offer.WatchVideo(); });
    kit::textButton(buttons, "Ok", {"OK"}, [&offer] { offer.OkBtnClicked(); });
}

}  // namespace content::menus
