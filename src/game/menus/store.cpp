/*
 * Holds the rules behind the older store's pages. Starting values are written to the preferences
 * first, then `get_count_of_items` copies the stored counts into the fields that the pages show.
 * Purchases go through `buy`, which charges coins, raises one stored count and refreshes the
 * copies, or switches to the prompt page. `back` and `close` lead out and let time run again.
 */
#include "game/menus/store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/preferences.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "game/core/scene_names.h"
#include "game/core/tags.h"
#include "game/economy/legacy_keys.h"
#include "game/hud/ui_controller.h"

namespace game {

using namespace engine;

namespace {

void createMissingKeys() {
    // Reads with the starting value as the default and writes the result back, so a key that
    // exists keeps its value.
    const auto create = [](const std::string& key, int value) {
        preferences().setInt(key, preferences().getInt(key, value));
    };
    using namespace legacyKey;
    for (const char* key : {airStrikes, medipacks, missiles}) create(key, 1);
    for (const char* key :
         {coins, armourSelected, armourEquipped, miniGunLevel, rocketLauncherLevel})
        create(key, 0);
    // Kind 0 alone starts with a count of 1, and so is owned.
    for (int kind = 0; kind < store::max_type_of_shields; ++kind) create(shield(kind), kind == 0);
}

/// `count` and `amount` together, held to what an int stores: a count read from the profile may be
/// any number.
int raised(int count, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow: 2147483647 and 5 give
    // 2147483647.
    return static_cast<int>(std::clamp(std::int64_t{count} + amount, std::int64_t{Limits::min()},
                                       std::int64_t{Limits::max()}));
}

}  // namespace

void store::onCreate() {
    createMissingKeys();
    if (!is_game_play) showStore();
}

void store::onStart() {
    armour_type_euiped = preferences().getInt(legacyKey::armourSelected);
    ads_obj = scene().findByTag(tag::ads);
}

void store::showStore() {
    is_store_selected = true;
    get_count_of_items();
}

void store::get_count_of_items() {
    Preferences& stored = preferences();
    total_coins = stored.getInt(legacyKey::coins);
    total_medi_pack = stored.getInt(legacyKey::medipacks);
    total_missile_pack = stored.getInt(legacyKey::missiles);
    total_air_strike_pack = stored.getInt(legacyKey::airStrikes);
    for (int kind = 0; kind < max_type_of_shields; ++kind) {
        shield_count_array[kind] = stored.getInt(legacyKey::shield(kind));
    }
    if (is_game_play) object().send("refresh_values");
}

void store::back() {
    // `exchange` leaves the main page set in both cases, so a closed store opens there next time.
    if (std::exchange(page, Page::main) == Page::main) close();
}

void store::close() {
    if (is_store_selected && joystic) storepanel->setActive(false);
    // Clearing `called` lets the next opening stop the game again.
    is_store_selected = called = false;
    gameTime().setScale(1);
    if (!is_game_play) return scenes().load(sceneName::mainMenu);
    if (auto* hud = scene().find<UIController>()) hud->hideStore();
}

// The new balance is worked out from `total_coins`, so that copy must match the stored coins at
// the time of the call. A balance equal to the price is enough.
bool store::buy(const std::string& key, int amount, int price) {
    if (total_coins < price) {
        page = Page::notEnoughCoins;
        return false;
    }
    preferences().setInt(legacyKey::coins, total_coins - price);
    preferences().setInt(key, raised(preferences().getInt(key), amount));
    get_count_of_items();
    return true;
}

void store::buy_medic_pack(int medic_count, int current_price) {
    if (!buy(legacyKey::medipacks, medic_count, current_price))
        logInfo("total_coins>=current_price");
}

void store::buy_misisle_pack(int missile_count, int current_price) {
    if (!buy(legacyKey::missiles, missile_count, current_price))
        logInfo("total_coins>=current_price");
}

void store::buy_air_strike_pack(int air_strike_count, int current_price) {
    buy(legacyKey::airStrikes, air_strike_count, current_price);
}

void store::buy_armour_pack(int armour_no, int current_price) {
    if (!buy(legacyKey::shield(armour_no), 1, current_price)) return;
    // The flag is set below and `equip` leaves it alone: with it at 0, buying kind 2 also selects
    // kind 2, and a later purchase of kind 3 just raises its count.
    if (preferences().getInt(legacyKey::armourEquipped) != 0) return;
    equip(armour_no);
    preferences().setInt(legacyKey::armourEquipped, 1);
}

// `get_count_of_items` does not read the selection again, so the field and the stored value must
// change together.
void store::equip(int armour_no) {
    armour_type_euiped = armour_no;
    preferences().setInt(legacyKey::armourSelected, armour_no);
}

int store::mini_gun_upgrade_price() {
    // Levels 0, 1 and 2 cost 1000, 2500 and 4000.
    return 1000 + 1500 * preferences().getInt(legacyKey::miniGunLevel);
}

int store::rocket_launcher_upgrade_price() {
    return 1200 + 1300 * preferences().getInt(legacyKey::rocketLauncherLevel);
}

void store::buy_weapon_upgrade(int id) {
    if (id == 0 && !buy(legacyKey::miniGunLevel, 1, mini_gun_upgrade_price())) {
        logInfo("total_coins>=mini_gun_upgrade_price");
    }
    if (id == 1 && !buy(legacyKey::rocketLauncherLevel, 1, rocket_launcher_upgrade_price())) {
        logInfo("total_coins>=rocket_launcher_upgrade_price");
    }
}

void store::set_count_ingame(int medic_kit_value, int missile_value, int air_strike_value) {
    total_medi_pack = medic_kit_value;
    total_missile_pack = std::max(total_missile_pack, missile_value);
    total_air_strike_pack = air_strike_value;
}

void store::show_ads() {
    if (ads_obj) ads_obj->send("ShowInterstitial");
}

}  // namespace game
