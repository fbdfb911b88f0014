#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace engine {
class CanvasGroup;
class Picture;
}  // namespace engine

namespace game {

/// Spins a daily reward into view, sends it flying to its counter, and closes by itself. The
/// reward and the flying sprites are moved by the `Tweener`s on their own objects.
class RewardpopupUIController : public engine::Component {
public:
    enum class Ending { mainScreen = 0, hide = 1 };

    engine::Ref<engine::Picture> reward;
    std::vector<engine::Ref<engine::Object>> spritesToMove;  ///< For the reward types 0 and 1.
    engine::Ref<engine::CanvasGroup> cg;                     ///< May be null.
    Ending endCB = Ending::hide;
    int rewardType = 0;
    int rewardCount = 0;

    void enableAndSet(engine::Sprite img, int rewardType1, int rewardC);
    void enableWithDefault();
    void okPressed();

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine playAnimationLoop();

    std::optional<engine::Sprite> defaultImage;  ///< While another stands in its place.
};

/// A panel that a tap hides.
class PanelClick : public engine::Component {
public:
    void GetClick() { object().setActive(false); }
};

}  // namespace game
