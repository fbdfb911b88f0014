/*
 * Plays at random for a given time, tapping, fidgeting and going back, and throws as soon as the
 * game looks broken. Each act first checks for a screen without controls and for time standing
 * still, then does one thing, checks the balances and lets a short random time pass. The limits
 * are measured in real time, which goes on while the game is paused. Random choices come from one
 * generator that the hands share.
 */
#include "monkey.h"

#include <algorithm>

#include "driver.h"
#include "engine/input/input.h"
#include "engine/platform/error.h"
#include "engine/render/screen.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/core/constants.h"
#include "game/economy/store_manager.h"
#include "game/level/game_scene_controller.h"
#include "game/menus/exit_ui_controller.h"
#include "game/menus/ui_screens_handler.h"
#include "restless_hands.h"

namespace drive {

using namespace engine;

namespace {

constexpr float longestDeadEnd = 20;    // Seconds without a control.
constexpr float homecomingPeriod = 30;  // Seconds.
constexpr float longestFreeze = 3;      // Seconds.
constexpr int mostStepsHome = 40;

std::vector<VisibleControl> reachableControls() {
    std::vector<VisibleControl> controls = visibleControls();
    std::erase_if(controls, [](const auto& control) { return control.covered || !control.usable; });
    return controls;
}

// Confirming the exit would end the game and the run with it, so `tap` leaves this button alone.
// Null, for a point with no control, doesn't quit.
bool quits(const Object* control) {
    return control && control->name == "Yes" && control->getInParents<game::ExitUIController>();
}

bool inMenus() {
    return scene().find<game::UIScreensHandler>() != nullptr;
}

bool leadsBack(const VisibleControl& control) {
    if (control.name == "Start")
        return !inMenus();  // A briefing must be passed to reach the pause.
    constexpr std::string_view names[] = {"Back", "Close",   "Cancel",    "OK",  "Ok",
                                          "Skip", "Collect", "SkipIntro", "Menu"};
    return std::ranges::count(names, control.name) > 0;
}

// The screen's id isn't enough: with a popup over the main menu "Play" is covered, and the way
// home isn't finished until it can be reached.
bool isHome() {
    const auto* screens = scene().find<game::UIScreensHandler>();
    return screens && screens->screenId == game::MenuScreenId::mainMenu &&
           std::ranges::count(reachableControls(), "Play", &VisibleControl::name) > 0;
}

/// Whether time ought to be passing: on the main menu, or in a fight with no panel or lesson up.
bool shouldRun() {
    if (inMenus()) return isHome();
    return input().pointerCaptured() && game::Constants::isTutorialCompleted();
}

void checkBalances() {
    const game::StoreManager& wallet = *game::hub().storeManager;
    const std::pair<const char*, int> balances[] = {
        {"cash", wallet.GetTotalCashCount()},   {"coins", wallet.GetTotalCoinsCount()},
        {"spins", wallet.GetTotalSpins()},      {"medipacks", wallet.GetMediPackCount()},
        {"missiles", wallet.GetMissileCount()}, {"air strikes", wallet.GetAirStrikeCount()},
    };
    for (const auto& [name, amount] : balances) {
        if (amount < 0) throw Error("the balance of {} is {}", name, amount);
    }
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver) {}

    void act() {
        const std::vector<VisibleControl> controls = reachableControls();
        checkForDeadEnd(controls.empty());
        checkForFreeze();
        // With the pointer free and controls in reach, the chances are 10% to fidget, 9% to go
        // back, about 8% to tap anywhere and about 73% to tap a control.
        if (random_.chance(input().pointerCaptured() ? 0.95f : 0.1f)) {
            hands_.fidget();
            driver_.runFrame();
        } else if (random_.chance(0.1f)) {
            pressBack();
        } else if (controls.empty() || random_.chance(0.1f)) {
            tap(Vec2{random_.value(), random_.value()} * screen().size());
        } else {
            const Vec2 point = random_.pick(controls).area.centre();
            tap(point);
            // The second tap lands on whatever the first has brought up at that point, as an
            // impatient player's would.
            if (random_.chance(0.15f)) tap(point);
        }
        checkBalances();
        driver_.runSeconds(random_.range(0.0f, 0.3f));
    }

    /// By the buttons that lead back, or else the back key.
    void goHome() {
        // Anything still held from fidgeting would go on acting while the buttons are being
        // tapped.
        hands_.letGo();
        for (int step = 0; !isHome(); ++step) {
            // Screens that lead to each other could go round for ever, so the search gives up
            // after 40 steps of at least half a second each.
            if (step == mostStepsHome) throw Error("this screen has no way back to the main menu");
            const std::vector<VisibleControl> controls = reachableControls();
            const auto back = std::ranges::find_if(controls, leadsBack);
            back != controls.end() ? tap(back->area.centre()) : pressBack();
            driver_.runSeconds(0.5f);
        }
        if (gameTime().scale() == 0) throw Error("time stands still in the main menu");
    }

private:
    void tap(Vec2 point) {
        if (!quits(controlAt(point))) driver_.tap(point);
    }

    void pressBack() {
        // Press and release get a frame each, so that the game sees the key go down before it
        // comes up.
        for (const bool down : {true, false}) {
            input().post(KeyEvent{Key::escape, down});
            driver_.runFrame();
        }
    }

    void checkForDeadEnd(bool stuck) {
        // Any control in reach restarts the clock, so just an unbroken stretch of more than 20
        // seconds without one is an error.
        if (!stuck) lastChoice_ = gameTime().realNow();
        if (gameTime().realNow() - lastChoice_ <= longestDeadEnd) return;
        throw Error("nothing could be touched for {} s", longestDeadEnd);
    }

    void checkForFreeze() {
        // The clock also restarts while time is meant to stand still, so a long pause isn't held
        // against the game once it ends.
        if (gameTime().scale() > 0 || !shouldRun()) lastMotion_ = gameTime().realNow();
        if (gameTime().realNow() - lastMotion_ <= longestFreeze) return;
        throw Error("time has stood still for {} s, with no panel open", longestFreeze);
    }

    Driver& driver_;
    Random random_{cosmeticChance().bits()};  ///< Follows the driver's seed.
    // Built from `random_`, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    RestlessHands hands_{random_};
    float lastMotion_ = gameTime().realNow();
    float lastChoice_ = gameTime().realNow();
};

}  // namespace

void runMonkey(Driver& driver, float seconds) {
    Monkey monkey(driver);
    const bool beganInMenus = inMenus();
    const bool beganInLevel = scene().find<game::GameSceneController>() != nullptr;
    const float end = gameTime().realNow() + seconds;
    while (gameTime().realNow() < end) {
        // A run begun in the menus is cut into rounds so that it can't spend all its time in one
        // corner. 70 seconds give rounds of 30, 30 and at most 10, less the time that the ways
        // home take.
        const float homecoming = std::min(end, gameTime().realNow() + homecomingPeriod);
        while (gameTime().realNow() < homecoming) monkey.act();
        if (beganInMenus) monkey.goHome();
    }
    // A run begun in a level isn't pulled out of it midway, and just has to find its way to the
    // main menu at the end.
    if (beganInLevel) monkey.goHome();
}

}  // namespace drive
