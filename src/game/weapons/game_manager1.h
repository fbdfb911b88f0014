#pragma once

#include "engine/scene/component.h"

namespace game {

/// Reads the stored "Audio" setting, which mutes the launchers' reload sounds.
class GameManager1 : public engine::Component {
public:
    static bool isSoundMute();

    void onCreate() override;
};

}  // namespace game
