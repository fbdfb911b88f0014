#pragma once

#include <string>

#include "game/enemies/common_enemy_behaviour.h"

namespace game {

/// Beside the collider of an enemy's body part; passes hits on with the part's name. Look for it
/// on the collider's own object: a head's collider belongs to the body of a ragdoll bone.
class PartDetector : public engine::Component {
public:
    std::string partName = bodyPart::body;
    engine::Ref<CommonEnemyBehaviour> enemyController;

    void ApplyDamage(float d);

    void onEnable() override;
};

}  // namespace game
