#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// Types out the `Label` of its object, each time that the object is shown.
class typewriter : public engine::Component {
public:
    float delay = 0.3f;             ///< Seconds before the first character.
    bool shouldStoreLocal = false;  ///< Hiding it halfway leaves the whole text revealed.
    bool playSound = false;         ///< A tick for each character.

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine PlayText();

    engine::Ref<engine::Label> txt;
};

}  // namespace game
