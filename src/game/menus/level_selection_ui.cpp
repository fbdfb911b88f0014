/*
 * Lets the player choose a level and go on to the item store. Creation locks or opens the buttons
 * by the frontier, and each enabling reveals them map by map. A click only records the choice in
 * `current_` and shows its details; the hub's selection changes when "Next" confirms it. Disabling
 * the panel forgets the choice.
 */
#include "game/menus/level_selection_ui.h"

#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "game/core/sound_controller.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/menus/map_selection_item.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void LevelSelectionUI::onEnable() {
    gameTime().setScale(1);
    start(ShowMaps());
}

void LevelSelectionUI::onStart() {
    requestInterstitial("LevelSelection");
}

void LevelSelectionUI::InstantiateLevels() {
    const LevelId open = frontier();
    // A map's place in the list decides its mission here, not its `missionId`. With the frontier
    // at mission 2, level 3, the first map is all open, the second has three open levels, and the
    // later ones are locked.
    for (int mission = 1; const Ref<MapSelectionItem>& map : maps) {
        if (mission < open.mission) map->setAllUnLocked();
        if (mission == open.mission) map->UnlockLevels(open.level);
        if (mission > open.mission) map->setAllLocked();
        ++mission;
    }
}

Routine LevelSelectionUI::ShowMaps() {
    co_await seconds(0.2f);
    for (const Ref<MapSelectionItem>& map : maps) {
        // This only starts the map's own reveal, so maps can overlap: the first begins at 0.2 s
        // and the second at 0.8 s, whether or not the first is done.
        map->ShowMap();
        co_await seconds(0.6f);
    }
}

void LevelSelectionUI::LevelClicked(int missionNumber, int lvlNumb) {
    logInfo("unlockedStages {}", frontier().level);
    // A locked level leaves `current_` alone, so an earlier choice still stands and "Next" would
    // start that one.
    if (isLocked({missionNumber, lvlNumb})) return showDescription("Level is locked");
    // The exchange stores the new choice and hands over the old one, whose button has to lose its
    // mark.
    setDetails(std::exchange(current_, {missionNumber, lvlNumb}));
    playClick();
}

void LevelSelectionUI::setDetails(LevelId previous) {
    lvlNumbText->setText(tr("# {}", current_.level));
    if (const LevelFromInspector* level = findLevelInTable(current_.mission, current_.level)) {
        showDescription(level->lvlBriefings);
        cash->setNumber(level->bonusList.at(LevelFromInspector::cash));
        levelChosen(current_, *level);
    } else {
        logWarning(" Level Selection ::  levelmeta is NUllllllll");
    }
    // Level 0 means that nothing was chosen before, and there is no button to reset. The old
    // button is reset before the new one is marked, so a second click on the same level leaves it
    // marked.
    if (previous.level != 0) maps.at(previous.mission - 1)->SetAsNormal(previous.level);
    maps.at(current_.mission - 1)->SetAsSelected(current_.level);
}

void LevelSelectionUI::showDescription(Phrase text) {
    objectives->object().setActive(false);  // So that its entrance plays again.
    objectives->setText(std::move(text));
    objectives->object().setActive(true);
}

void LevelSelectionUI::NextButton() {
    if (current_.level == 0) {
        playClick();
        return showDescription("Please select level");
    }
    if (isLocked(current_)) return;
    // The hub must have the choice before the item store opens, as the level is started from
    // there.
    selectLevel(current_);
    startClicked();
}

void LevelSelectionUI::BackClicked() {
    playClick();
    openPanel(MenuScreenId::missionSelection);
}

void LevelSelectionUI::startClicked() {
    openPanel(MenuScreenId::itemStore);
    playClick();
}

}  // namespace game
