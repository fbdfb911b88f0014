#pragma once

#include "engine/scene/object.h"

namespace game {
class CommonEnemyBehaviour;
}

namespace content::machines {

/// Shows what has been done to the enemy machine beside it: its bar, its blast and its wreck.
class DamageLook : public engine::Component {
public:
    engine::Ref<game::CommonEnemyBehaviour> enemy;
    engine::Ref<engine::Object> body;       ///< Is charred, and set on fire.
    engine::Ref<engine::Object> lockPoint;  ///< In the middle of it.
    /// Seconds for which the wreck burns before a last blast covers its removal. With 0 there is
    /// no wreck: the body goes in the first blast.
    float wreckTime = 0;

    DamageLook();

    void onStart() override;

private:
    void showHealth();
    void blowUp();
    void burn();
    void burnOut();

    float fullHealth_ = 1;
};

}  // namespace content::machines
