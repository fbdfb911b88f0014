#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The player's ears; put one beside each main camera. Of several, the last one enabled hears.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
