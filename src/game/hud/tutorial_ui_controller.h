#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

/// A chain of steps, each explaining one control, which the player presses to go on.
class TutorialUIController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> steps;        ///< The panels.
    std::vector<engine::Ref<engine::Object>> stepsTarget;  ///< What is pressed in each.
    int id = 0;                                            ///< The step that shows, from 0.
    float timeClicked = 0;  ///< Game time of the last press that counted.

    /// Opens the stored step, with the game stopped until its target is pressed.
    void ShowTutorial();
    /// `action` is "Step" and the step's number, from 1.
    void ClickAt(std::string_view action);
    void ActiveAfterDelay();
    void DisableBtns() { showTargets(false); }
    void EnableBtns() { showTargets(true); }

    void onCreate() override;

private:
    void showTargets(bool show);
};

}  // namespace game
