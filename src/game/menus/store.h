#pragma once

#include "game/menus/store_look.h"

namespace game {

/// The older store, drawn in the immediate mode. It sells for the coins of `legacyKey`, and stops
/// the game while it is open.
class store : public engine::Component, public engine::ImmediateListener {
public:
    /// No control opens `weapons`.
    enum class Page { main, medipacks, missiles, shields, airStrikes, weapons, notEnoughCoins };

    static constexpr int max_type_of_shields = 5;

    StoreLook look;
    float native_width = 1280;  ///< Of the virtual screen.
    float native_height = 800;
    bool is_game_play = false;       ///< Inside a level. Outside one, it opens at once.
    bool is_store_selected = false;  ///< Open.
    Page page = Page::main;
    /// Closing hides `storepanel`, if `joystic` is set.
    engine::Ref<engine::Object> joystic, storepanel;

    std::vector<int> medi_prices{400, 700, 1000};
    std::vector<int> medi_pack_deal{1, 3, 5};
    std::vector<int> missile_prices{200, 500, 700};
    std::vector<int> missile_pack_deal{1, 3, 5};
    std::vector<int> air_strike_prices{400, 800, 1200};
    std::vector<int> air_strike_pack_deal{1, 3, 5};
    std::vector<int> armour_prices{700, 800, 900, 1000, 1100};

    /// As last read; the stored values are the truth.
    int total_coins = 0;
    int total_medi_pack = 0;
    int total_missile_pack = 0;
    int total_air_strike_pack = 0;
    std::array<int, max_type_of_shields> shield_count_array{};
    int armour_type_euiped = 0;

    void showStore();
    /// Leaves a page for the main one, and the main one for the level or the older menu.
    void back();
    void get_count_of_items();
    void coins_increased() { get_count_of_items(); }

    /// Short of coins, each opens the prompt instead.
    void buy_medic_pack(int medic_count, int current_price);
    void buy_misisle_pack(int missile_count, int current_price);
    void buy_air_strike_pack(int air_strike_count, int current_price);
    /// The first that is ever bought is equipped too.
    void buy_armour_pack(int armour_no, int current_price);
    /// 0 is the mini gun, 1 the rocket launcher.
    void buy_weapon_upgrade(int id);
    static int mini_gun_upgrade_price();
    static int rocket_launcher_upgrade_price();

    /// Stores nothing, and never lowers the missiles.
    void set_count_ingame(int medic_kit_value, int missile_value, int air_strike_value);
    void make_game_play_false() { is_game_play = false; }
    void show_ads();

    void onCreate() override;
    void onEnable() override { get_count_of_items(); }
    void onStart() override;
    void onImmediate(engine::Immediate& gui) override;
    void onDisable() override { get_count_of_items(); }

private:
    /// What differs between the three pages of packs.
    struct PackPage {
        const std::vector<engine::ButtonStyle>& buttons;
        const std::vector<engine::Area>& places;
        const std::vector<int>& deals;
        const std::vector<int>& prices;
        void (store::*buy)(int count, int price);
        const engine::Sprite& countPicture;
        engine::Area countPlace;
        int count;
    };

    /// Pays, and adds `amount` to a stored count. False, with the prompt open, if coins are short.
    bool buy(const std::string& key, int amount, int price);
    void equip(int armour_no);
    void close();

    void drawFrame(engine::Immediate& gui) const;
    void drawPage(engine::Immediate& gui);
    void drawMainPage(engine::Immediate& gui);
    void drawPacks(engine::Immediate& gui, const PackPage& packs);
    void drawShields(engine::Immediate& gui);
    void drawWeapons(engine::Immediate& gui);
    void drawPrompt(engine::Immediate& gui);
    void drawPrice(engine::Immediate& gui, engine::Area button, int price) const;

    engine::Ref<engine::Object> ads_obj;
    bool called = false;  ///< This opening has stopped the game.
};

}  // namespace game
