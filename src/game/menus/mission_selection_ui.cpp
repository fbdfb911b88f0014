/*
 * Lets the player pick a mission and leads on to its levels. A click on an open mission selects it
 * and moves on at once through `NextButton`, which writes it into the hub. Disabling the panel
 * returns the root to its place and the choice to mission 1.
 */
#include "game/menus/mission_selection_ui.h"

#include "engine/ui/label.h"
#include "game/core/sound_controller.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/menus/level_lock.h"
#include "game/menus/ui_screens_handler.h"

namespace game {

using namespace engine;

void MissionSelectionUI::onCreate() {
    rootStart_ = MissionRoot->localPosition();
    SetMissions();
}

void MissionSelectionUI::onEnable() {
    requestInterstitial("MissionSelection");
    setDetails();
    setSelectedImage();
}

void MissionSelectionUI::onDisable() {
    MissionRoot->setLocalPosition(rootStart_);
    currentMissionId = 1;
}

void MissionSelectionUI::SetMissions() {
    const int open = frontier().mission;
    // These objects show for closed missions and hide for open ones: with two open, indices 0 and
    // 1 are hidden and index 2, mission 3, is shown.
    for (int i = 0; i < std::ssize(missions); ++i) missions[i]->setActive(i >= open);
}

void MissionSelectionUI::MissionClicked(int id) {
    if (id > frontier().mission) return logInfo("Sorry Misssion Closed");
    currentMissionId = id;
    NextButton();
    playClick();
}

void MissionSelectionUI::NextButton() {
    if (currentMissionId > frontier().mission) return;
    // The level is kept if it is open in this mission. With the frontier at mission 2, level 3, a
    // selected level 7 stays for mission 1 but becomes 3 for mission 2.
    hub().SelectedMission = currentMissionId;
    // The back key leads from here to the item store, which starts whatever is selected.
    if (isLocked({currentMissionId, hub().SelectedLevel})) hub().SelectedLevel = frontier().level;
    openPanel(MenuScreenId::levelSelection);
}

void MissionSelectionUI::MissionBtnsClicked(std::string_view action) {
    if (action != "Back") return;
    playClick();
    openPanel(MenuScreenId::mainMenu);
}

void MissionSelectionUI::setDetails() {
    // Missions count from 1 and the list from 0; `at` throws if a mission has no text.
    missionsText->setText(missionDetails.at(currentMissionId - 1));
}

}  // namespace game
