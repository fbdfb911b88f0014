/*
 * Builds the older vehicle controls and ties them to one `WeaponSwitcher`: its fields receive the
 * widgets, and their presses call its methods. The look area instead sets a flag in the hub. The
 * store comes last, as it shares the joystick and gives the switcher its panel. A small component
 * on the same canvas then fills the stocks after a frame's wait, and keeps the joystick shown
 * while the store is closed.
 */
#include "content/screens/hud/control_forms.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/older/older_screens.h"
#include "game/core/game_controller.h"
#include "game/hud/weapon_switcher.h"
#include "game/menus/store.h"

namespace content {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

/// What the panel leaves to its scene: the level's stocks, and putting things back after the store.
class Quartermaster final : public Component {
public:
    Ref<WeaponSwitcher> panel;

    void onStart() override { start(issueStocks()); }

    void onFrame() override {
        // While the store's panel is up the joystick is left alone. Once it closes, the next
        // frame's call switches the chosen one back on, whatever had hidden it.
        if (panel->storePanel->activeSelf()) return;
        (panel->is_Joystic1 ? panel->joystic : panel->joystic2)->setActive(true);
    }

private:
    Routine issueStocks() {
        co_await nextFrame();
        // Turns mission and level into one running number: with 10 levels to a mission, level 3 of
        // mission 2 is (2 - 1) * 10 + 3 = 13.
        const int level = (hub().SelectedMission - 1) * hub().totalLevels + hub().SelectedLevel;
        // A selection still at zero would give a number below 1, so it is raised to the first
        // level.
        panel->fillStocks(std::max(level, 1));
    }
};

void addLookPad(Object& canvas) {
    Control& area = kit::group(canvas, "LookArea").add<Control>();
    area.pressed.connect([] { hub().canTouch = true; });
    area.released.connect([] { hub().canTouch = false; });
}

void addPager(Object& canvas, WeaponSwitcher& panel) {
    const auto place = Placement::at(anchor::bottom, {380, 110}, {0, padding});
    Object& plate = kit::picture(canvas, "Weapons", theme::plate::hud, place).object();
    // The four icons lie on the same spot, so they can be told apart only while a single one is
    // active.
    const auto page = [&](const char* icon) -> Object& {
        return kit::icon(plate, icon, Placement::at(anchor::left, {72, 72}, {gap, 0})).object();
    };
    panel.machine_gun = page("turret");
    panel.rockets = page("missile");
    panel.air_strike_pack = page("airstrike");
    panel.health_ = page("medipack");
    panel.label =
        kit::label(plate, "Name", {}, Placement::inset(104, 0, 90, 0), theme::text::heading);
    panel.ammosLeft =
        kit::label(plate, "Stock", {}, Placement::rightStrip(80, gap / 2), theme::text::number);

    const auto beside = [](Vec2 side, float way) {
        // The centre lies 70 outside the plate's edge, on the side given by the sign of `way`.
        // Half the button is 50, which leaves 20 clear.
        return Placement::centredAt(side, {100, 100}, {70 * way, 0});
    };
    panel.left = kit::hudButton(plate, "PreviousWeapon",
                                {.icon = "left", .place = beside(anchor::left, -1), .key = Key::q},
                                [&panel] { panel.leftClick(); })
                     .object();
    // Despite its name and icon, this button pages to the right, as the counterpart of
    // `leftClick`.
    panel.right =
        kit::hudButton(
            plate, "Rocket",
            {.icon = "missile", .place = beside(anchor::right, 1), .key = Key::mouseRight},
            [&panel] { panel.rightClick(); })
            .object();
}

void addTriggers(Object& canvas, WeaponSwitcher& panel) {
    Button& fire = kit::hudButton(canvas, "Fire",
                                  {.icon = "fire",
                                   .tone = kit::Tone::primary,
                                   .place = rightThumb({190, 190}, 200),
                                   .key = Key::mouseLeft});
    // Press and release are wired separately, so the switcher knows how long the trigger is held.
    fire.pressed.connect(panel, [&panel] { panel.OnPressedState(); });
    fire.released.connect(panel, [&panel] { panel.OnReleaseState(); });

    const auto stock = [&](const char* name, const char* icon, float height, Key key,
                           kit::Action action) -> Label& {
        const kit::ButtonLook look{"0", icon, {}, rightThumb({110, height}), key};
        Object& button = kit::hudButton(canvas, name, look, std::move(action)).object();
        // Returns the caption, not the button, so that the switcher can replace the "0" it starts
        // with.
        return button.child("Caption").require<Label>();
    };
    panel.airstrike_Left =
        stock("AirStrike", "airstrike", 400, Key::t, [&panel] { panel.airstrike_fire(); });
    panel.health_left =
        stock("MediPack", "medipack", 560, Key::h, [&panel] { panel.health_consume(); });
}

}  // namespace

WeaponSwitcher& addVehiclePanel(Object& canvas) {
    auto& panel = canvas.add<WeaponSwitcher>();
    canvas.add<Quartermaster>().panel = panel;
    Object& controls = kit::group(canvas, "VehicleControls");
    addLookPad(controls);
    kit::icon(controls, "ring-sight", kit::sized({84, 84}));
    addPager(controls, panel);
    addTriggers(controls, panel);
    panel.joystic = kit::joystick(controls, "Joystick", leftThumb({230, 230}, 280)).object();

    store& shop = addLegacyStore(canvas, true);
    shop.joystic = panel.joystic;
    // Has to be set before the first frame, because `Quartermaster::onFrame` reads it without a
    // check.
    panel.storePanel = shop.storepanel;
    return panel;
}

}  // namespace content
