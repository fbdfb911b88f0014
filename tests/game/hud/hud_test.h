/*
 * Gives tests of the screens a wallet to set and a finger to tap with. A tap goes through real
 * touch events at the middle of a control, so it reaches a control only where a player could touch
 * it.
 */
#pragma once

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "game/economy/store_manager.h"
#include "support/level_test.h"

/// A level that is worked through its screens, as a player does.
class HudTest : public LevelTest {
protected:
    static game::StoreManager& wallet() { return *game::hub().storeManager; }
    // addCash adds to what is there, so the difference is passed: going from 200 to 499 adds 299.
    static void setCash(int amount) { wallet().addCash(amount - cash()); }
    static int cash() { return wallet().GetTotalCashCount(); }

    /// The uncovered control of that name.
    void tap(std::string_view name) {
        // Lets changes made just before the tap reach the screen first.
        runFrames();
        for (const engine::VisibleControl& control : engine::visibleControls()) {
            if (control.name != name || control.covered) continue;
            for (const auto phase : {engine::TouchPhase::began, engine::TouchPhase::ended}) {
                engine::input().post(engine::TouchEvent{0, phase, control.area.centre()});
                runFrames();
            }
            return;
        }
        // Marks the test as failed but lets it go on.
        ADD_FAILURE() << "no control named " << name;
    }
};
