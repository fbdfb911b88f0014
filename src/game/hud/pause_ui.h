#pragma once

#include "game/hud/base_ui.h"

namespace engine {
class Slider;
}

namespace game {

/// The pause screen, on which the player can also set the look sensitivity.
class PauseUI : public BaseUI {
public:
    engine::Ref<engine::Slider> sensitivity;

    void sensitivityChanged();
    void Resume();
    /// Each opens the link of a promoted game.
    void Game1Pressed();
    void Game2Pressed();
    void Game3Pressed();

    void onStart() override;
};

}  // namespace game
