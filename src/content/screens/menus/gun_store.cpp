
/*
 * Builds the weapon store: a turning gun with its price, a sheet of upgradable stats and a rack of
 * tiles along the foot. One `WeaponsUIController` on the page's root receives references to the
 * parts and the presses of their buttons. Its lists are filled in the order in which rows and
 * tiles are made, so the order of the stats table and of the gun catalogue carries over into them.
 * The rack's pictures and the turntable take their shapes from the same `displayShape`.
 */
#include "content/screens/kit/choices.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/menus/gun_turntable.h"
#include "content/screens/menus/page.h"
#include "content/screens/menus/panels.h"
#include "content/screens/menus/side_view.h"
#include "engine/render/texture.h"
#include "game/economy/weapon_manager_store.h"
#include "game/menus/upgrade_item_ui.h"
#include "game/menus/weapons_ui_controller.h"

namespace content::menus {

using namespace engine;
using game::UpgradeItem;
using game::WeaponsUIController;
using theme::gap;
using theme::padding;

namespace {

constexpr float rackGap = gap / 2;
constexpr float tileHeight = 112;
// Two rows of tiles with one gap between them, matching the split into columns in `addRack`.
constexpr float rackHeight = 2 * tileHeight + rackGap;
constexpr float statsWidth = 720;
constexpr Vec2 statSize{statsWidth - 2 * padding, 92};
constexpr Vec2 upgradeSize{170, 68};
constexpr float unaimedView = 60;  // Degrees.

std::string asCount(const UpgradeItem& item, int level) {
    return fmt::format("{:.0f}", item.GetItemValuesById(level));
}
std::string asSeconds(const UpgradeItem& item, int level) {
    return fmt::format("{:.1f}", item.GetItemValuesById(level));
}
// The item's value is an angle of view, so a smaller value magnifies more: 15 degrees gives 60 /
// 15, shown as 4.0×.
std::string asMagnification(const UpgradeItem& item, int level) {
    return fmt::format("{:.1f}×", unaimedView / item.GetItemValuesById(level));
}
/// Of the gun as it is sold.
std::string asPercentage(const UpgradeItem& item, int level) {
    // Level 0 is the base, so it reads 100%. A value of 12 over a base of 10 reads 120%.
    return fmt::format("{:.0f}%", 100 * item.GetItemValuesById(level) / item.GetItemValuesById(0));
}

// One line of the stats sheet. `name` names the row and, after "Upgrade", its button; `caption` is
// what the player reads; `describe` turns the value at a level into text.
struct Stat {
    const char* name;
    const char* caption;
    const char* icon;
    std::string (*describe)(const UpgradeItem&, int level);
};

/// In the order of `UpgradeId`.
constexpr Stat stats[] = {
    {"ClipSize", "Magazine", "ammo", asCount},
    {"Damage", "Damage", "explosion", asCount},
    {"ReloadTime", "Reload (s)", "reload", asSeconds},
    {"Zoom", "Zoom", "zoom", asMagnification},
    {"FireRate", "Fire rate", "bolt", asPercentage},
    {"TotalBullets", "Spare ammo", "crate", asCount},
};

// Lays two bars over each other with the same parent and placement: green for the value after the
// next upgrade, then amber for the current one. They must stay aligned for the difference between
// them to read correctly.
void addBars(Object& parent, game::UpgradeItemUI& row) {
    Picture& next =
        kit::bar(parent, "Bar", Placement::bottomStrip(22, 12), theme::green.withAlpha(0.6f));
    // Copying the sprite keeps everything but the colours the same in both bars.
    Sprite current = next.sprite;
    current.color = theme::amber;
    current.fadeTo = theme::ember;
    row.afterUpgradeVal = next;
    row.currentVal = kit::picture(*next.object().parent(), "Current", current,
                                  next.object().require<Widget>().placement());
}

void addStatRow(Object& rows, WeaponsUIController& store, const Stat& stat) {
    Object& line = kit::group(rows, stat.name, kit::sized(statSize));
    auto& row = line.add<game::UpgradeItemUI>();
    row.store = store;
    row.describe = stat.describe;
    // Rows join the list in the order of the stats table, which is that of `UpgradeId`. Reordering
    // the table reorders this list too.
    store.upgradeItemsArray.emplace_back(row);

    kit::icon(line, stat.icon, Placement::leftStrip(44), theme::muted);
    // The right inset keeps the bars and words clear of the upgrade button: its width of 170 plus
    // one and a half gaps.
    Object& middle =
        kit::group(line, "Reading", Placement::inset(64, 0, upgradeSize.x + 1.5f * gap, 0));
    Object& words = kit::group(middle, "Words", Placement::topStrip(44, 10));
    // The caption ends at 56% of the width and the value starts at 58%, so the two cannot overlap.
    kit::label(words, "Caption", stat.caption, {.anchorMax = {0.56f, 1}},
               theme::text::caption.aligned(anchor::left));
    row.valueText = kit::label(words, "Value", {}, {.anchorMin = {0.58f, 0}},
                               theme::text::number.sized(30).aligned(anchor::right));
    addBars(middle, row);

    // The lock, the upgrade button and the "Max" label all take this one place. The row component
    // gets a reference to each, and only one of them makes sense at a time.
    const Placement end = Placement::at(anchor::right, upgradeSize);
    row.lockMark =
        kit::icon(kit::group(line, "Lock", end), "lock", kit::sized({36, 36}), theme::steel)
            .object();
    // The handler refers to `row`, a component of the same line that holds the button.
    const PriceButton upgrade =
        priceButton(line, fmt::format("Upgrade{}", stat.name), {}, kit::Currency::cash, end,
                    [&row] { row.upgradeBtnPressed(); });
    row.upgradeBtn = upgrade.button.object();
    row.upgradeCost = upgrade.price;
    row.maxedMark = kit::label(line, "Maxed", "Max", end, theme::text::caption).object();
}

void addDisplay(Object& upper, WeaponsUIController& store, int gunCount) {
    Object& display = kit::panel(upper, "Display", Placement::inset(0, 0, statsWidth + gap, 0));
    kit::glow(display, kit::sized({900, 520}));
    // The turntable makes models for ids 0 to `gunCount` - 1, so a model's place in `store.guns`
    // equals its gun id.
    store.guns =
        addGunTurntable(kit::group(display, "View", Placement::inset(110, 90, 110, 70)), gunCount);
    store.GunName = kit::title(display, {}, Placement::topStrip(88, gap, padding));
    addArrows(
        display, "Gun", [&store] { store.LeftClicked(); }, [&store] { store.RightClicked(); });

    const PriceButton buy = priceButton(display, "BuyGun", "Buy", kit::Currency::cash,
                                        Placement::at(anchor::bottom, {440, 88}, {0, 1.5f * gap}),
                                        [&store] { store.GunBuyClicked(); });
    store.purchaseBtn = buy.button.object();
    store.purchaseCost = buy.price;
}

void addRackTile(Object& rack, WeaponsUIController& store, const game::GunModel& gun, Vec2 size) {
    constexpr Vec2 pictureSize{168, 64};
    Sprite plate = theme::plate::secondary;
    plate.radius = theme::plate::card.radius;
    // The id is copied into the handler, so a click does not depend on the catalogue entry that
    // `gun` refers to.
    Button& button = kit::tileButton(
        rack, gun.name, kit::sized(size), [&store, id = gun.id] { store.GunClicked(id); }, plate);
    Object& tile = button.object();
    // Each tile adds one entry here and one to `lockMarks`, so the same index means the same gun
    // in both lists.
    store.selectedItem.emplace_back(kit::addHighlight(button));

    // The picture is drawn at the canvas's scale so that it stays sharp, but never below its
    // nominal size: a scale of 1.5 gives 252 by 96, and 0.5 still gives 168 by 64. It is drawn
    // once, as the tile is made.
    const Image picture =
        sideView(displayShape(gun.id), pictureSize * std::max(Canvas::scale(), 1.0f));
    kit::picture(tile, "Picture", {.texture = makeTexture(picture)},
                 Placement::at(anchor::top, pictureSize, {0, -10}));
    kit::label(tile, "Name", gun.name, Placement::bottomStrip(32, 4, gap),
               theme::text::caption.sized(22).colored(theme::paper));
    store.lockMarks.emplace_back(
        kit::icon(tile, "lock", Placement::at(anchor::topRight, {24, 24}, {-6, -8}), theme::amber)
            .object());
}

/// The guns stand in two rows, however many they are.
void addRack(Object& stage, WeaponsUIController& store, const std::vector<game::GunModel>& guns) {
    // Rounds up, so an odd gun still gets a column: 7 guns need 4 columns, as do 8.
    const int columns = static_cast<int>(guns.size() + 1) / 2;
    // Adding one gap before dividing and taking one off each share makes the tiles and the gaps
    // between them fill the stage's width exactly.
    const Vec2 tileSize{(stageSize.x + rackGap) / columns - rackGap, tileHeight};
    Object& rack = kit::grid(stage, "Rack", Placement::bottomStrip(rackHeight), columns, rackGap);
    for (const game::GunModel& gun : guns) addRackTile(rack, store, gun, tileSize);
}

}  // namespace

Object& addGunStore(Object& canvas) {
    const Page page = addPage(canvas, "GunStore", "Weapons");
    auto& store = page.root.add<WeaponsUIController>();
    // A reference into the weapon manager, which must therefore exist before this screen is built.
    const std::vector<game::GunModel>& catalogue = game::hub().weaponManager->gunModels;

    Object& upper = kit::group(page.stage, "Upper", Placement::inset(0, 0, 0, rackHeight + gap));
    addDisplay(upper, store, static_cast<int>(catalogue.size()));
    Object& sheet = kit::panel(upper, "Stats", Placement::rightStrip(statsWidth));
    Object& rows = kit::column(sheet, "Rows", {}, anchor::centre, gap / 2);
    for (const Stat& stat : stats) addStatRow(rows, store, stat);

    addRack(page.stage, store, catalogue);
    return page.root;
}

}  // namespace content::menus
