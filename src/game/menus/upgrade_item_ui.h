#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/economy/gun_model.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class WeaponsUIController;

/// One stat's row in the gun store. Its bars are full at the stat's best value.
class UpgradeItemUI : public engine::Component {
public:
    engine::Ref<WeaponsUIController> store;
    engine::Ref<engine::Object> upgradeBtn;
    engine::Ref<engine::Object> maxedMark;  ///< Stands in for the button after the last step.
    engine::Ref<engine::Object> lockMark;   ///< And this one while the gun is not owned.
    engine::Ref<engine::Label> upgradeCost;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Picture> currentVal;
    engine::Ref<engine::Picture> afterUpgradeVal;
    /// Puts the item's value at a level into words.
    std::function<std::string(const UpgradeItem&, int level)> describe;

    /// For a gun that is owned: the next step too.
    void setDetails(const UpgradeItem& item);
    void ShowLockedDetails(const UpgradeItem& item);
    void upgradeBtnPressed();

private:
    UpgradeItem item_;
};

}  // namespace game
