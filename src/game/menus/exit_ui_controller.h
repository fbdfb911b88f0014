#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/hud/starting_places.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// Asks before the game quits. Its three parts bounce in from wherever they were placed.
class ExitUIController : public engine::Component {
public:
    /// Where the parts come to rest, as anchored positions.
    static constexpr float topBarY = -125;
    static constexpr float bottomBtnsY = 100;

    engine::Ref<engine::Widget> bottomBtns;
    engine::Ref<engine::Widget> topBar;
    engine::Ref<engine::Widget> hotGames;
    engine::Ref<engine::Label> description;

    /// "Cancel", or a link: "MoreGames", "RateUs", "Game1" to "Game3".
    void ExitClicked(std::string_view action);
    void YesPressed();
    /// For a dialog that is not one of the menu's panels: it destroys itself.
    void NoPressed();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void PlayAnimation();

    StartingPlaces starts_;
};

}  // namespace game
