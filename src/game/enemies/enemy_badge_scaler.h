#pragma once

#include "engine/scene/component.h"

namespace engine {
class Tweener;
}

namespace game {

/// Pops a badge up from its beginning each time that it is shown.
class EnemyBadgeScaler : public engine::Component {
public:
    engine::Ref<engine::Tweener> scale;  ///< If null, the first tweener of its object.
    engine::Ref<engine::Tweener> pos;    ///< May be null.
    bool shouldDisable = false;          ///< It hides again after a second.

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
