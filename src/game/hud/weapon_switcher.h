#pragma once

#include <array>
#include <initializer_list>

#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace game {

/// The older weapon panel of a vehicle level. It fires the body's launchers, spends stocks of its
/// own, and opens the older store when one is empty. Air strikes and refills are only counted.
class WeaponSwitcher : public engine::Component {
public:
    enum class playerType { Character, Tank };
    using ByLevel = std::array<int, 31>;

    static constexpr ByLevel rocketsLimits{0,  12, 12, 16, 16, 16, 16, 16, 18, 18, 18,
                                           18, 18, 20, 20, 20, 20, 20, 20, 20, 20, 20,
                                           22, 23, 24, 25, 25, 25, 25, 25, 35};
    static constexpr ByLevel airStrikeLimit{0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2,
                                            2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
    static constexpr ByLevel healthLimit{0, 0, 0, 0, 0, 1};

    playerType currentPlayer = playerType::Character;
    /// The two bodies, each with a `WeaponController`. The one that is not driven may be null.
    engine::Ref<engine::Object> Tank, Player;

    engine::Ref<engine::Object> machine_gun, rockets, air_strike_pack, health_;  ///< One shows.
    engine::Ref<engine::Object> left, right;                                     ///< The arrows.
    engine::Ref<engine::Label> label, ammosLeft;  ///< The name and the stock of the one that shows.
    engine::Ref<engine::Label> airstrike_Left, health_left;
    engine::Ref<engine::Object> skip_btn, ammo_finish, storePanel;
    engine::Ref<engine::Object> joystic, joystic2;  ///< Either may be null.
    bool is_Joystic1 = true;                        ///< Which of them the store put away.

    int rocket_limit = 0;  ///< Emptied as it starts.
    int air_strike_limit = 0;
    int health_refil_limit = 0;

    /// Takes the stocks of a level from 1 to 30. Call it after the panel has started.
    void fillStocks(int level);

    void setPlayer_asCharacter() { currentPlayer = playerType::Character; }
    void setPlayer_asTank() { currentPlayer = playerType::Tank; }
    /// The machine gun fires every 0.2 s between these two.
    void OnPressedState();
    void OnReleaseState() { canFire = false; }
    void Fire() { check_Fire_pos(); }
    void leftClick();
    /// On the rockets' panel it fires one.
    void rightClick();
    void airstrike_fire();
    void health_consume();
    /// Stops the game, and shows the store in place of the joystick.
    void selectSotre();
    void Skip_btnListener() { skip_btn->setActive(false); }
    void disableSorePopUp() { ammo_finish->setActive(false); }
    void disableStorePOP() { disableSorePopUp(); }

    void onStart() override;
    void onFrame() override;

private:
    void check_Fire_pos();
    void check_Missile_pos() { launch({0}); }
    void launch(std::initializer_list<int> weapons);
    void fireRocket();
    /// Takes one from a stock and from its stored count; an empty stock opens the store instead.
    bool spend(int& stock, engine::Label& readout, const char* key, const char* logText);
    void showPanel(const engine::Object& panel, const char* name);
    void showStocks();

    bool can_rocketFire = true;
    bool canFire = false;
    float fireTimer = 0;  ///< Game time of the last volley.
};

}  // namespace game
