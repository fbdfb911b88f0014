#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/economy/promotion/links.h"
#include "game/hud/starting_places.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// The window that asks for a rating. Its three parts slide in from where the template put them.
class RateUsScreen : public engine::Component {
public:
    engine::Ref<engine::Widget> top;
    engine::Ref<engine::Widget> bottom;
    engine::Ref<engine::Widget> hotGames;
    engine::Ref<engine::Object> textDesc;
    engine::Ref<engine::Label> desc;

    /// Each opens its link.
    void YesPressed() { RateUsPressed(); }
    void RateUsPressed() { openLinkOf("RateUs"); }
    void MoreGamesPressed() { openLinkOf("MoreGames"); }
    void Game1Pressed() { openLinkOf("Game1"); }
    void Game2Pressed() { openLinkOf("Game2"); }
    void Game3Pressed() { openLinkOf("Game3"); }
    void NoPressed();
    /// Takes "Cancel", "MoreGames", "RateUs" and "Game1" to "Game3".
    void ExitClicked(std::string_view action);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    StartingPlaces starts_;
};

}  // namespace game
