/*
 * Drives the real menu scene from stored progress and checks what it shows, selects, charges and
 * saves. Each test sets preferences or hub state first, because the scene takes them up when it
 * loads, then opens a panel by its id and calls the handlers that its buttons would call. Results
 * are read from the widgets as well as from the hub, so that what the player sees and what the
 * game holds are compared with the same numbers.
 */
#include <algorithm>
#include <array>

#include "content/catalogue.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "game/core/constants.h"
#include "game/core/scene_names.h"
#include "game/economy/store_manager.h"
#include "game/economy/weapon_manager_store.h"
#include "game/menus/exit_ui_controller.h"
#include "game/menus/level_lock.h"
#include "game/menus/level_selection_item.h"
#include "game/menus/mission_selection_ui.h"
#include "game/menus/settings_ui_controller.h"
#include "game/menus/top_bar_ui_controller.h"
#include "game/menus/upgrade_item_ui.h"
#include "game/menus/weapons_ui_controller.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

class MenuScene : public GameTest {
protected:
    // The catalogue has to be defined before a test loads the menu scene.
    MenuScene() { content::defineCatalogue(); }

    // Progress is written as mission_level, so "2_4" means that mission 2 is open up to level 4.
    // It is stored before the load, and calling this again reloads the menus with new progress.
    void openMenus(std::string_view progress = "1_1") {
        preferences().setString("unlockedMissions", progress);
        scenes().load(sceneName::mainMenuNew);
        runFrames(2);
    }

    template <class T>
    static T& the() {
        // Dereferences the result unchecked, so the menus must be open and hold a T.
        return *scene().find<T>(Search::all);
    }
    static MenuScreenId shown() { return the<UIScreensHandler>().screenId; }
};

TEST_F(MenuScene, LevelsAreOpenUpToTheStoredProgress) {
    openMenus("2_4");
    openPanel(MenuScreenId::levelSelection);
    runSeconds(3);
    const auto tiles = scene().findAll<LevelSelectionItem>();
    ASSERT_EQ(tiles.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        // Thirty tiles are three missions of ten levels. With progress 2_4 the open ones are 10 +
        // 4 = 14, which are indices 0 to 13, so the first lock is at index 14.
        EXPECT_EQ(tiles[i]->lockImage->active(), i >= 14) << tiles[i]->object().name;
    }
}

TEST_F(MenuScene, ChoosingAMissionNeverSelectsALockedLevel) {
    openMenus("2_4");
    // Level 10 is left over from an earlier choice and is locked in mission 2, so entering that
    // mission must bring the selection down to level 4. The click on locked mission 3 before it
    // must not leave the screen.
    hub().SelectedLevel = 10;
    openPanel(MenuScreenId::missionSelection);
    the<MissionSelectionUI>().MissionClicked(3);
    EXPECT_EQ(shown(), MenuScreenId::missionSelection);
    the<MissionSelectionUI>().MissionClicked(2);
    EXPECT_EQ((LevelId{hub().SelectedMission, hub().SelectedLevel}), (LevelId{2, 4}));
}

TEST_F(MenuScene, WinningTheLastLevelLeadsToNoLevelBeyondIt) {
    openMenus("3_10");
    selectLevel(frontier());
    hub().UnlockNextStage({});
    ++hub().SelectedLevel;  // As "Next" does.
    openMenus("3_10");
    // The selection stood at level 11, which does not exist, and loading the menus brings it back
    // to 10.
    EXPECT_EQ(selectedLevel(), (LevelId{3, 10}));
    EXPECT_EQ(scene().findByName("Play")->child("Progress").require<Label>().text(),
              "Mission 3 · Level 10");
}

TEST_F(MenuScene, ComingFromAPausedResultScreenOpensAWorkingStore) {
    hub().fromGameplay = true;
    // The result screen leaves time stopped. The load has to set the scale back to 1, or nothing
    // timed in the menus would move.
    gameTime().setScale(0);
    openMenus();
    EXPECT_EQ(shown(), MenuScreenId::itemStore);
    EXPECT_EQ(gameTime().scale(), 1);
    EXPECT_TRUE(the<TopBarUiController>().backBtn->active());
    openPanel(MenuScreenId::mainMenu);
    EXPECT_EQ(shown(), MenuScreenId::mainMenu);
}

TEST_F(MenuScene, TheQuitDialogClosedMidwayOpensAgainFromWhereItsPartsStarted) {
    openMenus();
    auto& dialog = the<ExitUIController>();
    const std::array<Widget*, 3> parts{dialog.topBar.get(), dialog.bottomBtns.get(),
                                       dialog.hotGames.get()};
    // Taken before the dialog first opens, as the resting places to compare with.
    std::array<Vec2, 3> starts{};
    std::ranges::transform(parts, starts.begin(), &Widget::anchoredPosition);

    // Closing after 0.3 seconds catches the parts on their way. The second round would show a
    // drift if the dialog took its start from where the parts had stopped.
    for (int showing = 0; showing < 2; ++showing) {
        openPanel(MenuScreenId::exitDialog);
        runSeconds(0.3f);
        EXPECT_NE(dialog.topBar->anchoredPosition(), starts[0]) << "still, at showing " << showing;
        openPanel(MenuScreenId::mainMenu);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->anchoredPosition(), starts[i]) << i << " at showing " << showing;
        }
    }
    openPanel(MenuScreenId::exitDialog);
    runSeconds(4);
    EXPECT_EQ(dialog.topBar->anchoredPosition().y, ExitUIController::topBarY);
}

TEST_F(MenuScene, AnUnknownOrDestroyedPanelChangesNothing) {
    openMenus();
    the<ExitUIController>().NoPressed();
    runSeconds(0.3f);
    for (const int id : {4, 7, 99, -1}) {
        openPanel(static_cast<MenuScreenId>(id));
        // Each bad id logs exactly one error. The count stays at 1 on every pass because taking
        // the errors also empties the log.
        EXPECT_EQ(takeErrors().size(), 1u) << id;
        EXPECT_EQ(shown(), MenuScreenId::mainMenu);
    }
}

TEST_F(MenuScene, NothingThatIsOwnedIsChargedForAgain) {
    openMenus();
    hub().storeManager->addCash(10000);
    openPanel(MenuScreenId::gunStore);
    auto& store = the<WeaponsUIController>();
    store.RightClicked();
    const GunModel& rifle = hub().weaponManager->GetGunModelWithId(1);
    const UpgradeItem& reload = rifle.GetUpgradeItemById(reloadTimeUpgrade);
    // The rows are indexed by upgrade id, so their order in the array must match the ids.
    UpgradeItemUI& row = *store.upgradeItemsArray[reloadTimeUpgrade];

    store.GunBuyClicked();
    store.GunBuyClicked();
    // A shorter reload is a longer bar.
    EXPECT_LT(row.currentVal->fill, row.afterUpgradeVal->fill);
    for (int press = 0; press < 5; ++press) row.upgradeBtnPressed();

    // Two clicks on buy charge the gun once. Five presses on the upgrade charge two steps, cost[1]
    // and cost[2], and cost[0] is not charged since that step comes with the gun.
    EXPECT_EQ(hub().storeManager->GetTotalCashCount(),
              10000 - rifle.weaponCost - reload.cost[1] - reload.cost[2]);
    EXPECT_EQ(row.currentVal->fill, 1);
    EXPECT_FALSE(row.upgradeBtn->active());
}

TEST_F(MenuScene, TheSensitivitySliderShowsAndStoresTheSetting) {
    Constants::setSensitivity(0.75f);
    openMenus();
    openPanel(MenuScreenId::settings);
    Slider& slider = *the<SettingsUIController>().sensitivitySlider;
    // The slider runs from 0 to 1 over settings from 0.5 to 1.5: 0.75 shows as 0.25, and a full
    // slider stores 1.5.
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    slider.setValue(1);
    EXPECT_FLOAT_EQ(Constants::getSensitivity(), 1.5f);
    EXPECT_EQ(slider.object().parent()->child("Value").require<Label>().text(), "1.50");
}

}  // namespace
