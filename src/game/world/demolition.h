#pragma once

#include "engine/ui/world_bar.h"
#include "game/world/obstacle_explosion.h"
#include "game/world/special_task_object.h"

namespace game {

/// Makes the `SpecialTaskObject` on its object something that any weapon can blow up. Weapons know
/// only obstacles, so its body is one: what that takes goes to the objective, and they end
/// together.
class Demolition : public engine::Component {
public:
    engine::Ref<ObstacleExplosion> hull;  ///< On a child.
    engine::Ref<engine::Object> wreck;    ///< Shown in the hull's place.
    engine::Ref<engine::Object> marker;   ///< Shown while it waits to be destroyed.
    engine::Ref<engine::WorldBar> healthBar;

    /// One that is not the task at hand is mere scenery, unmarked and unharmed.
    void setWanted(bool wanted);
    bool isWanted() const { return marker->activeSelf(); }

    void onCreate() override;

private:
    void showDamage();

    engine::Ref<SpecialTaskObject> objective_;
    float fullHealth_ = 0;
};

}  // namespace game
