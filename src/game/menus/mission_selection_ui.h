#pragma once

#include <string>
#include <string_view>

#include "engine/ui/phrase.h"
#include "game/menus/menu_support.h"

namespace engine {
class Label;
}

namespace game {

/// The panel of mission cards. Its lists are in the order of the missions.
class MissionSelectionUI : public engine::Component {
public:
    ObjectList missions;        ///< The lock overlays.
    ObjectList selectedImages;  ///< The highlights.
    engine::Ref<engine::Object> MissionRoot;
    engine::Ref<engine::Label> missionsText;
    std::vector<engine::Phrase> missionDetails{
        engine::tr("Mission {}", 1), engine::tr("Mission {}", 2), engine::tr("Mission {}", 3)};
    engine::Ref<engine::Object> nextBtn;
    int currentMissionId = 1;

    /// Both go on to the level selection, unless the mission is locked.
    void MissionClicked(int id);
    void NextButton();
    /// Knows only "Back".
    void MissionBtnsClicked(std::string_view action);

    void setDetails();
    void setSelectedImage() { showOnly(selectedImages, currentMissionId - 1); }
    void ShowNextBtn() { nextBtn->setActive(true); }
    void HideNextBtn() { nextBtn->setActive(false); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void SetMissions();

    engine::Vec3 rootStart_;
};

}  // namespace game
