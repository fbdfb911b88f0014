#pragma once

#include <map>
#include <vector>

#include "engine/ui/immediate.h"

namespace game {

/// The pictures and places of the older `store`, on its virtual screen. A name that ends in R is
/// the rectangle of the field before it.
struct StoreLook {
    using Area = engine::Area;
    using ButtonStyle = engine::ButtonStyle;
    using Sprite = engine::Sprite;

    enum class Text { coins = 8, count = 10, price = 11, prompt = 14, level = 15, title = 19 };
    std::map<Text, engine::TextStyle> skin;

    Sprite bg, bg2, store_bar, coinsBg;
    Area bg2R, store_barR, coinsBgR, total_coins_labelR;

    ButtonStyle back_btn, medi_pack_btn, missile_btn, armour_btn, air_strike_btn;
    Area back_btnR, medi_pack_btnR, missile_btnR, armour_btnR, air_strike_btnR;

    /// A button for each pack of a page, and no more than it has prices.
    std::vector<ButtonStyle> medi_pack_screen_btn, missile_screen_btn, armour_screen_btn,
        air_strike_screen_btn, weapon_screen_btn;
    std::vector<Area> medi_pack_screen_btnR, missile_screen_btnR, armoue_screen_btnR,
        air_strike_screen_btnR, weapon_screen_btnR;

    Sprite medic_count_tex, missile_count_tex, air_strike_count_tex, equipe_tex, equiped_tex;
    Area item_count_texR, medi_pack_labelR, missile_labelR, air_strike_labelR;

    Sprite no_money_bg, hover_watchBtn;
    ButtonStyle no_btn;
    Area no_money_bgR, yes_btnR, no_btnR;
};

}  // namespace game
