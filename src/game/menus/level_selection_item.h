#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class LevelSelectionUI;

/// The button of one level: locked, open or chosen.
class LevelSelectionItem : public engine::Component {
public:
    int lvlNumb = 0;        ///< From 1.
    int missionNumber = 0;  ///< Set by its group.
    engine::Ref<engine::Label> lvlNumbtxt;
    engine::Ref<engine::Picture> thumb;  ///< The plate, which takes the panel's sprites.
    engine::Ref<engine::Object> lockImage;
    engine::Ref<LevelSelectionUI> refLevelSelection;

    void SetInitials(int missionNumb) { missionNumber = missionNumb; }
    void LevelClicked();

    void UnlockLevel() { setLocked(false); }
    void LockLevel() { setLocked(true); }
    void SetAsNormal();
    /// A locked one stays as it is.
    void SetAsSelected();

    void onCreate() override;
    void onDisable() override { SetAsNormal(); }

private:
    void setLocked(bool locked);

    bool islocked = true;
};

}  // namespace game
