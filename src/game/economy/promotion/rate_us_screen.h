#pragma once

#include <array>
#include <string_view>

#include "engine/scene/object.h"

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
    void RateUsPressed();
    void MoreGamesPressed();
    void Game1Pressed();
    void Game2Pressed();
    void Game3Pressed();
    void NoPressed();
    /// Takes "Cancel", "MoreGames", "RateUs" and "Game1" to "Game3".
    void ExitClicked(std::string_view action);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::array<engine::Widget*, 3> parts() const {
        return {top.get(), bottom.get(), hotGames.get()};
    }

    std::array<engine::Vec2, 3> homes_;  ///< Of the `parts`.
};

}  // namespace game
