/*
 * Builds the level selection: a row of level tiles for each mission on the left, and the details
 * of the chosen level on the right. `LevelSelectionUI` on the page's root ties the halves
 * together. Tiles pass their clicks to their own `LevelSelectionItem`, and the details listen to
 * the `levelChosen` signal, which updates the banner and the goals separately. Locks, ticks and
 * flags are read from the player's progress once, while the tiles are built; the banner and the
 * briefing are reset at each showing.
 */
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/menus/campaign.h"
#include "content/screens/menus/panels.h"
#include "game/menus/level_details_panel.h"
#include "game/menus/level_selection_item.h"
#include "game/menus/level_selection_ui.h"
#include "game/menus/map_selection_item.h"
#include "game/menus/menu_support.h"

namespace content::menus {

using namespace engine;
using game::LevelId;
using game::LevelSelectionUI;
using theme::gap;
using theme::padding;

namespace {

constexpr float detailsWidth = 560;
constexpr float detailsInside = detailsWidth - 2 * padding;
// Three rows and the two gaps between them fill the stage's height, so this fits three missions.
constexpr Vec2 rowSize{stageSize.x - detailsWidth - padding, (stageSize.y - 2 * gap) / 3};
constexpr Vec2 thumbnailSize{340, rowSize.y - 2 * gap};
constexpr Vec2 tilesSize{873, thumbnailSize.y};
constexpr float tileGap = 12;

/// A mission's levels stand in two rows, however many they are.
int tileColumns() {
    // Rounds up, so 9 levels get 5 columns, as do 10.
    return (game::hub().totalLevels + 1) / 2;
}

Vec2 tileSize() {
    // One extra gap is added before dividing and taken off each share, so tiles and gaps fill the
    // area exactly. With 5 columns the width is (873 + 12) / 5 - 12 = 165.
    return (tilesSize + tileGap) / Vec2(tileColumns(), 2) - tileGap;
}

/// Marks the levels that are won and the one to play next, and numbers those that are locked.
void addStanding(Object& tile, Label& number, LevelId id) {
    const auto corner = Placement::at(anchor::topRight, {30, 30}, {-10, -10});
    if (id < game::frontier()) kit::icon(tile, "check", corner, theme::green);
    // The lock stands at the left, where the large number would be, so a locked level carries its
    // number small in the corner.
    if (game::isLocked(id)) {
        kit::label(tile, "LockedNumber", std::to_string(id.level),
                   Placement::at(anchor::topRight, {48, 40}, {-gap, -6}), theme::text::caption);
    }
    if (id == game::frontier()) {
        kit::icon(tile, "flag", corner, theme::amber);
        number.style.color = theme::amber;
    }
}

void addTile(Object& tiles, LevelSelectionUI& selection, LevelId id) {
    // The slot keeps the tile's place in the grid while the tile is hidden.
    Object& slot = kit::group(tiles, "Slot", kit::sized(tileSize()));
    // Fills the slot, which is what the grid lays out. Hiding the tile thus leaves the other tiles
    // where they are.
    Button& button = kit::tileButton(slot, fmt::format("Level {}-{}", id.mission, id.level), {});
    Object& tile = button.object();
    auto& item = tile.add<game::LevelSelectionItem>();
    // Connected only now because the item is a component of the button's own object and cannot
    // exist before it.
    button.clicked.connect([&item] { item.LevelClicked(); });
    item.lvlNumb = id.level;
    item.refLevelSelection = selection;
    item.thumb = tile.require<Picture>();
    item.lvlNumbtxt = kit::label(tile, "Number", {}, Placement::inset(20, 0, 60, 0),
                                 theme::text::title.aligned(anchor::left));
    const Color faint = theme::muted.withAlpha(0.45f);
    item.lockImage =
        kit::icon(tile, "lock", Placement::at(anchor::left, {48, 48}, {22, 0}), faint).object();
    // Must follow the assignment of `lvlNumbtxt`, which is dereferenced here and may be
    // recoloured.
    addStanding(tile, *item.lvlNumbtxt, id);
    // A level that is not in the table still gets its tile, just without an icon for the kind of
    // fight.
    if (const auto* level = game::findLevelInTable(id.mission, id.level)) {
        kit::icon(tile, lookOf(level->lvlMode).icon,
                  Placement::at(anchor::bottomRight, {48, 48}, {-gap, 12}),
                  game::isLocked(id) ? faint : theme::paper);
    }
}

void addMissionRow(Object& rows, LevelSelectionUI& selection, int mission) {
    Object& row =
        kit::picture(rows, "MissionRow", theme::plate::panel, kit::sized(rowSize)).object();
    Object& picture =
        addMissionPicture(row, mission, Placement::at(anchor::left, thumbnailSize, {gap, 0}));
    // A mission counts as locked when its first level is; its picture is then tinted.
    if (game::isLocked({mission, 1})) picture.child("Art").require<Picture>().color = theme::muted;
    Object& caption = addCaptionStrip(picture, 84);
    kit::label(caption, "Number", tr("Mission {}", mission), Placement::topStrip(34),
               theme::text::caption.sized(26).colored(theme::amber).aligned(anchor::left));
    kit::label(caption, "Place", placeName(mission), Placement::bottomStrip(54),
               theme::text::heading.aligned(anchor::left));

    Object& tiles = kit::grid(row, "Levels", Placement::inset(thumbnailSize.x + gap, 0, 0, 0),
                              tileColumns(), tileGap);
    auto& map = tiles.add<game::MapSelectionItem>();
    map.missionId = mission;
    map.duration = 0.03f;
    // Missions are added from 1 up, so mission 1 is at index 0.
    selection.maps.emplace_back(map);
    for (int level = 1; level <= game::hub().totalLevels; ++level) {
        addTile(tiles, selection, {mission, level});
    }
}

/// The goals and rewards, which wait beyond the right edge of their frame.
game::LevelDetailsPanel& addGoals(Object& side, const Placement& place) {
    constexpr float goalHeight = 46;
    Object& frame = kit::group(side, "Goals", place);
    frame.require<Widget>().clipsChildren = true;
    auto& details = frame.add<game::LevelDetailsPanel>();
    // Chosen so that the sheet's right edge meets the frame's when its x is `shownX`. At its
    // starting x of `detailsInside` it lies a full width further to the right, less `shownX`, and
    // the frame clips what is outside.
    const Vec2 pivot{1 + game::LevelDetailsPanel::shownX / detailsInside, 0.5f};
    Object& sheet = kit::group(
        frame, "Sheet",
        {anchor::bottomRight, anchor::topRight, pivot, {detailsInside, 0}, {detailsInside, 0}});
    details.sidePanel = sheet.require<Widget>();

    kit::picture(sheet, "Rule", theme::plate::flat(theme::hairline), Placement::topStrip(2));
    Object& list = kit::column(sheet, "List", Placement::inset(0, gap, 0, 0), anchor::topRight, 0);
    for (int i = 0; i < 3; ++i) {
        // The labels are 44 narrower than the sheet and aligned to its right, which leaves a
        // margin for the icon placed 44 to their left.
        Label& goal = kit::label(list, "Goal", {}, kit::sized({detailsInside - 44, goalHeight}),
                                 theme::text::body.sized(28).aligned(anchor::left));
        kit::icon(goal.object(), "target", Placement::leftStrip(28, -44), theme::amber);
        details.starsDesc.emplace_back(goal);
    }
    Object& rewards = kit::row(sheet, "Rewards", Placement::bottomStrip(kit::chipSize.y));
    details.cash = kit::currencyChip(rewards, "CashReward", kit::Currency::cash);
    details.xp = kit::currencyChip(rewards, "XPReward", kit::Currency::experience);
    return details;
}

/// The picture at the head of the details, with the chosen level's number and kind of fight.
void addBanner(Object& side, LevelSelectionUI& selection) {
    constexpr Vec2 size{detailsInside, 220};
    Object& banner = kit::group(side, "Banner", Placement::at(anchor::top, size, {0, -padding}));
    // Made before the caption strip, so that the shading and the text lie over the pictures.
    const game::ObjectList pictures = addMissionPictures(banner, kit::sized(size));
    Object& caption = addCaptionStrip(banner, 72);
    selection.lvlNumbText =
        kit::label(caption, "Number", {}, Placement::leftStrip(150),
                   theme::text::title.colored(theme::amber).aligned(anchor::left));
    Label& mode = kit::label(caption, "Mode", {}, Placement::inset(160, 0, 0, 0),
                             theme::text::heading.aligned(anchor::right));

    // The list of references is copied into the handler because the local one ends with this
    // function. `mode` can be held by reference, as the label lives on in the scene.
    selection.levelChosen.connect([pictures, &mode](LevelId id, const auto& level) {
        game::showOnly(pictures, id.mission - 1);
        mode.setText(lookOf(level.lvlMode).name);
    });
    // Clears the last choice at each showing: the banner returns to the picture of the mission to
    // play next, without a number or mode.
    kit::whenShown(banner, [pictures, &mode, &selection] {
        game::showOnly(pictures, game::levelToPlayNext().mission - 1);
        mode.setText({});
        selection.lvlNumbText->setText({});
    });
}

void addDetails(Object& stage, LevelSelectionUI& selection) {
    constexpr float buttonHeight = 104;
    Object& side = kit::panel(stage, "Details", Placement::rightStrip(detailsWidth));
    addBanner(side, selection);

    Label& briefing = kit::label(side, "Briefing", {}, Placement::topStrip(200, 272, padding),
                                 theme::text::paragraph.sized(30).aligned(anchor::topLeft));
    selection.objectives = briefing;
    kit::easeIn(briefing.object());
    // Puts the prompt back at each showing, replacing the briefing of a level chosen earlier.
    kit::whenShown(side, [&briefing] { briefing.setText("Choose a level to see its briefing."); });

    // Stands above the buttons: their height of 104, with padding below and above them.
    auto& details =
        addGoals(side, Placement::bottomStrip(240, buttonHeight + 2 * padding, padding));
    selection.cash = details.cash;
    // A second listener besides the banner's. It does not touch the banner, so neither relies on
    // the other having run first.
    selection.levelChosen.connect(
        [&details](LevelId, const auto& level) { details.SetDetails(level); });

    constexpr Vec2 square{buttonHeight, buttonHeight};
    kit::iconButton(
        side, "Missions",
        {.icon = "map", .place = Placement::at(anchor::bottomLeft, square, Vec2{padding})},
        [&selection] { selection.BackClicked(); });
    // The width is what the square button and one gap leave over, so the two buttons fill the
    // panel between its paddings.
    const auto start = Placement::at(
        anchor::bottomRight, {detailsInside - square.x - gap, buttonHeight}, {-padding, padding});
    kit::textButton(side, "Start", {"Start", "play", kit::Tone::primary, start, Key::enter},
                    [&selection] { selection.NextButton(); });
}

}  // namespace

Object& addLevelSelection(Object& canvas) {
    const Page page = addPage(canvas, "LevelSelection", "Select a level");
    auto& selection = page.root.add<LevelSelectionUI>();
    // The three plates that tiles can wear: chosen, cleared and locked. They are set before any
    // tile is made that refers to this component.
    selection.selectedSprite = theme::plate::chosenCard;
    selection.clearedLevel = theme::plate::secondary;
    selection.lockedLvl = theme::plate::lockedCard;

    Object& rows = kit::column(page.stage, "Missions", Placement::leftStrip(rowSize.x));
    for (int mission = 1; mission <= game::GameController::totalMissions; ++mission) {
        addMissionRow(rows, selection, mission);
    }
    // The details come after the rows but do not depend on them; both halves know only
    // `selection`.
    addDetails(page.stage, selection);
    return page.root;
}

}  // namespace content::menus
