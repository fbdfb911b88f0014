#pragma once

#include "engine/scene/object.h"

namespace content::machines {

/// Shows the end of the enemy machine beside it: its blast and its wreck.
class DamageLook : public engine::Component {
public:
    engine::Ref<engine::Object> body;       ///< Is charred, and set on fire.
    engine::Ref<engine::Object> lockPoint;  ///< In the middle of it.
    /// Seconds for which the wreck burns before a last blast covers its removal. With 0 there is
    /// no wreck: the body goes in the first blast.
    float wreckTime = 0;

    DamageLook() { handle("DiedAtBase", &DamageLook::blowUp); }

private:
    void blowUp();
    void burn();
    void burnOut();
};

}  // namespace content::machines
