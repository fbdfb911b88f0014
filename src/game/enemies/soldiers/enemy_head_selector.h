#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Shows one of its heads and one of its bodies, drawn when the enemy is made.
class EnemyHeadSelector : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> heads;
    std::vector<engine::Ref<engine::Object>> bodies;

    void onCreate() override;
};

}  // namespace game
