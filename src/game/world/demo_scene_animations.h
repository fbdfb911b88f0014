#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace game {

/// The buttons of a demonstration panel, each of which brings up one screen.
class DemoSceneAnimations : public engine::Component {
public:
    engine::Ref<engine::Object> LevelComplete, objective, gift;

    /// Takes "LevelComplete", "objective" or "gift", and ignores anything else.
    void OnButtonClick(std::string_view doAction) {
        if (doAction == "objective") objective->setActive(true);
        if (doAction == "gift") gift->setActive(true);
        if (doAction != "LevelComplete") return;
        LevelComplete->setActive(false);  // So that its entrance plays again.
        LevelComplete->setActive(true);
    }
};

}  // namespace game
