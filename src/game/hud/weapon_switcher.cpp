/*
 * Drives a weapon panel on which one of four pictures shows at a time, and fires the launchers of
 * the body being driven. While the fire press is held, onFrame() launches volleys. The arrow
 * clicks change the picture, except that the right one fires while the rockets show. Rockets, air
 * strikes and refills all pass through spend(), which lowers the panel's stock and the stored
 * count together, or opens the store when the stock is empty.
 */
#include "game/hud/weapon_switcher.h"

#include "engine/platform/preferences.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "game/economy/legacy_keys.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float volleyInterval = 0.2f;  // Seconds.
constexpr float rocketInterval = 1;

}  // namespace

void WeaponSwitcher::onStart() {
    logInfo("TOTAL AIR IS{}", preferences().getInt(legacyKey::airStrikes));
    logInfo("Total AIRR ISSS{}", air_strike_limit);
    rocket_limit = 0;
    showStocks();
    showPanel(*rockets, "Machine");
}

// The tables end at index 30, so at() throws for level 31 before a stock has changed. Level 5
// gives 16 rockets, 1 air strike and 1 refill; entries that healthLimit does not list are 0.
void WeaponSwitcher::fillStocks(int level) {
    rocket_limit = rocketsLimits.at(level);
    air_strike_limit = airStrikeLimit.at(level);
    health_refil_limit = healthLimit.at(level);
    showStocks();
    showPanel(*rockets, "Rockets");
}

void WeaponSwitcher::showStocks() {
    ammosLeft->setNumber(rocket_limit);
    airstrike_Left->setNumber(air_strike_limit);
    health_left->setNumber(health_refil_limit);
}

void WeaponSwitcher::showPanel(const Object& panel, const char* name) {
    for (const Ref<Object>& each : {machine_gun, rockets, air_strike_pack, health_}) {
        each->setActive(each.get() == &panel);
    }
    label->setText(name);
}

void WeaponSwitcher::OnPressedState() {
    canFire = true;
    // The interval runs from the press, so the first volley comes after 0.2 s, and a shorter press
    // fires none.
    fireTimer = now();
}

void WeaponSwitcher::onFrame() {
    if (!canFire || now() - fireTimer <= volleyInterval) return;
    check_Fire_pos();
    fireTimer = now();
}

void WeaponSwitcher::check_Fire_pos() {
    if (currentPlayer == playerType::Tank) return launch({1, 2});
    launch({1});
}

void WeaponSwitcher::launch(std::initializer_list<int> weapons) {
    auto& body = (currentPlayer == playerType::Tank ? Tank : Player)->require<WeaponController>();
    for (int weapon : weapons) {
        body.CurrentWeapon = weapon;
        body.LaunchWeapon();
    }
}

// Steps from health to air strike, machine gun and then rockets. The panels share ammosLeft, so
// each step rewrites it, and the machine gun, which has no stock, blanks it.
void WeaponSwitcher::leftClick() {
    if (machine_gun->activeSelf()) {
        showPanel(*rockets, "Rockets");
        left->setActive(false);
        ammosLeft->setNumber(rocket_limit);
    } else if (air_strike_pack->activeSelf()) {
        showPanel(*machine_gun, "Machine");
        right->setActive(true);
        ammosLeft->setText("");
    } else if (health_->activeSelf()) {
        showPanel(*air_strike_pack, "Air strike");
        right->setActive(true);
        ammosLeft->setNumber(air_strike_limit);
    }
}

void WeaponSwitcher::rightClick() {
    if (rockets->activeSelf()) {
        fireRocket();
    } else if (air_strike_pack->activeSelf()) {
        showPanel(*health_, "Health");
        right->setActive(false);
        ammosLeft->setNumber(health_refil_limit);
    }
}

void WeaponSwitcher::fireRocket() {
    // Tested before spend(), so that a click during the one-second wait neither costs a rocket nor
    // opens the store.
    if (!can_rocketFire) return;
    if (!spend(rocket_limit, *ammosLeft, legacyKey::savedMissiles, "Misisle is ")) return;
    can_rocketFire = false;
    callAfter("enable_rocket", rocketInterval, [this] { can_rocketFire = true; });
    check_Missile_pos();
}

void WeaponSwitcher::airstrike_fire() {
    spend(air_strike_limit, *airstrike_Left, legacyKey::airStrikes, "R is ");
}

void WeaponSwitcher::health_consume() {
    spend(health_refil_limit, *health_left, legacyKey::medipacks, "H is ");
}

bool WeaponSwitcher::spend(int& stock, Label& readout, const char* key, const char* logText) {
    if (stock <= 0) {
        selectSotre();
        return false;
    }
    readout.setNumber(--stock);
    // The stored count stops at 0: 5 becomes 4, and 0 is raised to 1 and comes out as 0 again.
    const int stored = std::max(preferences().getInt(key), 1) - 1;
    preferences().setInt(key, stored);
    logInfo("{}{}", logText, stored);
    return true;
}

void WeaponSwitcher::selectSotre() {
    gameTime().setScale(0);
    storePanel->setActive(true);
    for (const Ref<Object>& stick : {joystic, joystic2}) {
        // Puts away the first stick that is showing. If none is, is_Joystic1 keeps its value.
        if (!stick || !stick->activeSelf()) continue;
        is_Joystic1 = stick.get() == joystic.get();
        return stick->setActive(false);
    }
}

}  // namespace game
