/*
 * Builds the older menu scenes (main menu, mission selection, level selection and store) and the
 * back buttons that other scenes share. The builders share a canvas over the live backdrop.
 * Choices travel from scene to scene through hub(): a mission card stores its number and loads the
 * level scene, which reads that number as it is built, and a level tile stores the level and loads
 * the gameplay scene. Leaving goes through addWayBack, which ties a corner button to the Escape
 * key.
 */
#include "content/scenes/menu_backdrop.h"
#include "content/scenes/older/older_scenes.h"
#include "content/screens/kit/choices.h"
#include "content/screens/menus/campaign.h"
#include "content/screens/older/older_screens.h"
#include "content/screens/services/advertising.h"
#include "content/screens/title_card.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/localisation.h"
#include "game/core/language.h"
#include "game/core/scene_names.h"
#include "game/core/startup/scene_loaders.h"

namespace content {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

Object& addMenuCanvas(Scene& scene) {
    addMenuBackdrop(scene);
    Object& canvas = kit::canvas(scene.create("Menu"));
    canvas.add<LanguageSetter>();
    return canvas;
}

// The tile stays in its row or grid but takes no clicks, and a padlock in its corner shows why.
void lock(Button& tile) {
    tile.interactable = false;
    kit::icon(tile.object(), "lock", Placement::at(anchor::topRight, {56, 56}, Vec2{-padding}));
}

void buildOlderMainMenu(Scene& scene) {
    Object& canvas = addMenuCanvas(scene);
    // Added before the title and the buttons so that it darkens the backdrop and not them.
    kit::picture(canvas, "Shade", theme::plate::flat(theme::ink.withAlpha(0.45f)));
    addGameTitle(canvas, Placement::at(anchor::centre, gameTitleSize, {0, 220}));

    auto& menu = canvas.add<MainMenuLocalization>();
    kit::textButton(canvas, "Play",
                    {"Play", "play", kit::Tone::primary,
                     Placement::at(anchor::centre, {460, 112}, {0, -130}), Key::enter},
                    [&menu] { menu.MainMenuFunction(sceneName::missionSelection); });
    Dropdown& choice = kit::languageDropdown(canvas, "Language",
                                             Placement::at(anchor::centre, {460, 80}, {0, -270}));
    // The index that the signal carries is ignored, as the menu is handed the dropdown itself.
    choice.changed.connect(menu, [&menu, &choice](int) { menu.FuctionDropdown(choice); });
    menu.dropdown = choice;
    addWayToMenu(canvas);
}

void buildOlderMissionSelection(Scene& scene) {
    constexpr Vec2 cardSize{580, 480};
    Object& canvas = addMenuCanvas(scene);
    auto& menu = canvas.add<MissionSelectionLocalization>();
    Object& cards = kit::row(menus::addPage(canvas, "Missions", "Missions").stage, "Cards", {},
                             anchor::centre, padding);
    for (int mission = 1; mission <= GameController::totalMissions; ++mission) {
        // The number is captured by value: the loop variable is gone by the time that a card is
        // clicked.
        Button& card = kit::tileButton(cards, fmt::format("Mission {}", mission),
                                       kit::sized(cardSize), [&menu, mission] {
                                           // Stored before the load, because
                                           // buildOlderLevelSelection reads it for its heading and
                                           // its locks.
                                           hub().SelectedMission = mission;
                                           menu.MissionSelectionFunction(sceneName::levelSelection);
                                       });
        // The picture is smaller than its card by one gap on each side, so the card shows as a
        // frame round it.
        Object& picture =
            menus::addMissionPicture(card.object(), mission, kit::sized(cardSize - 2 * gap));
        kit::label(menus::addCaptionStrip(picture, 90), "Place", menus::placeName(mission), {},
                   theme::text::title);
        // A mission counts as locked when its first level is. The card is complete by now, so the
        // padlock lies over the picture.
        if (isLocked({mission, 1})) lock(card);
    }
    addWayBack(canvas, [&menu] { menu.MissionSelectionFunction(sceneName::mainMenu); });
}

void buildOlderLevelSelection(Scene& scene) {
    constexpr Vec2 tileSize{260, 220};
    constexpr int columns = 5;
    Object& canvas = addMenuCanvas(scene);
    auto& menu = canvas.add<LevelSelectionLocalization>();
    auto& loader = canvas.add<LoadExamples>();
    const int mission = hub().SelectedMission;
    Object& stage = menus::addPage(canvas, "Levels", menus::placeName(mission)).stage;
    // Adding a gap to each tile counts one gap too many in each direction, so one is taken off
    // again. Five columns and two rows come to 1300 wide plus four gaps, and 440 high plus one
    // gap.
    Object& tiles =
        kit::grid(stage, "Tiles", kit::sized((tileSize + gap) * Vec2{columns, 2} - gap), columns);
    for (int level = 1; level <= hub().totalLevels; ++level) {
        // `level` is copied into the closure, while the loader is shared by all the tiles and
        // lives on the canvas.
        const auto play = [&loader, level] {
            hub().SelectedLevel = level;
            loader.LoadExample(sceneName::gamePlayFPSMain);
        };
        Button& tile = kit::tileButton(tiles, fmt::format("Level {}", level), kit::sized(tileSize),
                                       play, theme::plate::panel);
        // The label starts empty and is filled by setNumber, so no text has to be formatted here.
        kit::label(tile.object(), "Number", {}, {}, theme::text::title.sized(96)).setNumber(level);
        if (isLocked({mission, level})) lock(tile);
    }
    addWayBack(canvas, [&menu] { menu.LevelSelectionFunction(sceneName::missionSelection); });
}

void buildOlderStore(Scene& scene) {
    addLegacyStore(addMenuCanvas(scene), false);
    addAdWrapper(scene);
}

}  // namespace

// Makes a strip of its own along the top for the button, and returns the button so that a caller
// can attach more to its click, as the workbench does. `leave` is moved into the button.
Button& addWayBack(Object& canvas, kit::Action leave) {
    Object& bar = kit::group(canvas, "Bar", Placement::topStrip(menus::topBarHeight));
    Button& button = menus::cornerButton(bar, "Back", "back", std::move(leave));
    kit::bindKey(button, Key::escape);
    return button;
}

// Loads the scene directly, so it works on a canvas that has none of the menu components.
Button& addWayToMenu(Object& canvas) {
    return addWayBack(canvas, [] { scenes().load(sceneName::mainMenuNew); });
}

// Only ties names to builders. It has to run before any of these names is loaded.
void defineOlderMenus() {
    scenes().define(sceneName::mainMenu, buildOlderMainMenu);
    scenes().define(sceneName::missionSelection, buildOlderMissionSelection);
    scenes().define(sceneName::levelSelection, buildOlderLevelSelection);
    scenes().define(sceneName::store, buildOlderStore);
}

}  // namespace content
