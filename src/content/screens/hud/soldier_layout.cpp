/*
 * Fills the HUD layouts of a soldier who walks and of one in cover. Both begin with addCommon,
 * which puts a ControlsInput on the layout and builds the look area, scope, cross-hair, ammunition
 * plate and weapon buttons around it. What each adds then differs: a stick and a view button that
 * report to the ControlsInput, or left, right and crouch buttons that report to the UIController.
 * Parts built later lie over earlier ones, so the order of the calls matters.
 */
#include "content/screens/hud/soldier_layout.h"

#include <algorithm>

#include "content/screens/hud/control_forms.h"
#include "content/screens/hud/reticle.h"
#include "content/screens/hud/scope.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/choices.h"
#include "content/screens/kit/fit_to_text.h"
#include "content/screens/kit/ornaments.h"
#include "game/hud/ui_controller.h"
#include "game/player/soldier/controls_input.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/player_movement_controller.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

void addZoomSlider(Object& scope, ControlsInput& bridge) {
    Slider& slider =
        kit::slider(scope, "ZoomSlider", Placement::at(anchor::bottom, {360, 64}, {0, 380}));
    slider.maximum = 0.7f;  // Further would close the best scope's view altogether.
    slider.changed.connect(bridge, [&bridge](float value) { bridge.setSliderZoom(value); });
    // Moved, not hidden, so the bridge can go on using it.
    placeForKeys(slider.object(), Placement::at(anchor::top, {}, {0, 200}));  // Off the screen.
    bridge.zoomSlider = slider;
}

void addAmmunition(Object& layout, ControlsInput& bridge) {
    Object& plate = addAmmunitionPlate(layout);
    const auto number = [&](std::string name, const Placement& place, float size) -> Label& {
        Label& label =
            kit::label(plate, std::move(name), "", place, theme::text::number.sized(size));
        // Digits need no translation, so the text is shown as it is set.
        label.translates = false;
        return label;
    };
    bridge.Clip = number("Clip", Placement::leftStrip(100, 80), 56);
    kit::icon(plate, "crate", Placement::rightStrip(34, 84), theme::muted);
    bridge.Magzine = number("Magazines", Placement::rightStrip(64, theme::gap), 40);
    bridge.Magzine->style.color = theme::muted;
    // The name stands over the live backdrop, just above the plate's right end.
    const Placement above{
        anchor::topRight, anchor::topRight, anchor::bottomRight, {0, theme::gap}, {}};
    // Pinned by its bottom right corner to the plate's top right one, so a longer name grows
    // leftwards and stays in line with the plate's end.
    bridge.GunName = kit::platedLabel(plate, "GunName", {}, above, theme::text::hud.sized(32),
                                      ammunitionPlateWidth);
}

/// A button for each gun, at the right edge; only those of the level's guns show.
void addSlotButtons(Object& controls, ControlsInput& bridge) {
    struct Entry {
        SlotIndex slot;
        const char* name;
        const char* icon;
        Key key;
    };
    constexpr std::array entries{Entry{glockSlot, "Pistol", "pistol", Key::digit1},
                                 Entry{m4Slot, "Carbine", "gun", Key::digit2},
                                 Entry{ak47Slot, "Rifle", "gun", Key::digit3},
                                 Entry{sniperSlot, "SniperRifle", "scope", Key::digit4},
                                 Entry{launcherSlot, "RocketLauncher", "missile", Key::digit5}};
    constexpr Vec2 rowSize{520, 84};
    Object& row = kit::row(controls, "Weapons", Placement::at(anchor::bottom, rowSize, {0, 190}));
    placeForKeys(row, Placement::at(anchor::bottom, rowSize, {0, theme::padding}));

    // Sized for every slot before any is filled, since the loop writes by slot number. A slot
    // without an entry keeps an empty reference.
    bridge.slotButtons.resize(slotCount);
    for (const Entry& entry : entries) {
        // Slots count from zero, but _ChangeWeaponWithIndex is given numbers from one.
        const int number = entry.slot + 1;
        Button& button = kit::hudButton(
            row, entry.name,
            {.icon = entry.icon, .place = kit::sized(Vec2{rowSize.y}), .key = entry.key},
            [&bridge, number] { bridge._ChangeWeaponWithIndex(number); });
        showKeyCapsForKeys(button.object());
        bridge.slotButtons[entry.slot] = button.object();
    }
}

/// A finger on any of these turns the view.
void lookThrough(std::initializer_list<Ref<Control>> pads, ControlsInput& bridge) {
    for (const Ref<Control>& pad : pads) {
        pad->pressed.connect(bridge, [&bridge] { bridge.TouchDown(); });
        // Each handler keeps its own copy of the list, as the initializer list does not outlive
        // the call.
        pad->released.connect(bridge, [&bridge, all = std::vector(pads)] {
            // The look ends only when the last pad is let go: lifting the thumb off Fire while
            // another finger drags the look area keeps the view turning. A pad that is gone is
            // skipped. This relies on held() being false by the time `released` is signalled.
            if (std::ranges::none_of(all, [](Ref<Control> each) { return each && each->held(); }))
                bridge.TouchUp();
        });
    }
}

void addWeaponButtons(ButtonRow& row, Control& lookArea, ControlsInput& bridge) {
    Button& fire = row.add("Fire", {.icon = "fire",
                                    .tone = kit::Tone::primary,
                                    .place = rightThumb({260, 260}, 200),
                                    .key = Key::mouseLeft});
    // Press and release are reported apart, not as a click, so the bridge knows how long Fire is
    // held.
    fire.pressed.connect(bridge, [&bridge] { bridge._Shoot(true); });
    fire.released.connect(bridge, [&bridge] { bridge._Shoot(false); });
    lookThrough({lookArea, fire}, bridge);  // The thumb that fires goes on aiming.

    bindHoldOrToggle(
        row.add("Aim",
                {.icon = "aim", .place = rightThumb({480, 160}, 136), .key = Key::mouseRight}),
        bridge, bridge.isZoom, [&bridge] { bridge.Zoom(); });
    row.add("Reload", {.icon = "reload", .place = rightThumb({470, 350}), .key = Key::r})
        .clicked.connect(bridge, [&bridge] { bridge._ReloadWeapon(); });
    row.add("Grenade", {.icon = "grenade", .place = rightThumb({290, 490}), .key = Key::g})
        .clicked.connect(bridge, [&bridge] { bridge._ChangeWeaponGernade(); });

    Button& change =
        row.add("ChangeWeapon", {.icon = "swap", .place = rightThumb({100, 440}), .key = Key::q});
    // Either turn of the wheel makes the same change, with no stepping back. The pause screen
    // lists only a control's first key, so keys added at the end stay out of it.
    change.keys.insert(change.keys.end(), {Key::wheelUp, Key::wheelDown});
    change.clicked.connect(bridge, [&bridge] { bridge._ChangeWeapon(); });
}

/// What both layouts have. The buttons of either go on in `row`, among `controls`.
struct Common {
    // The bridge and the controls belong to the layout; this only refers to them, so it can be
    // returned by value.
    ControlsInput& bridge;
    Object& controls;
    ButtonRow row;
};

Common addCommon(Object& layout, Object& rig) {
    auto& bridge = layout.add<ControlsInput>();
    auto& soldier = rig.require<PlayerControllerMain>();
    // Built first, so it lies beneath the other controls and gets only the touches they leave.
    auto& lookArea = kit::group(layout, "LookArea").add<Button>();
    // One scope in two fields: the soldier and the bridge refer to the same object, as they do for
    // the cross-hair below.
    soldier.crossHairZoomed = bridge.zoomImage = kit::hidden(addScope(layout));
    soldier.crossHair = bridge.crossHairNormal = addPlainCrossHair(layout);
    // Needs `zoomImage`, set above. As the scope's child, the slider shows only along with it.
    addZoomSlider(*bridge.zoomImage, bridge);
    addAmmunition(layout, bridge);

    Object& controls = kit::group(layout, "Controls");
    fadeForKeys(controls);
    Common common{bridge, controls, ButtonRow{controls}};
    addWeaponButtons(common.row, lookArea, bridge);
    addSlotButtons(controls, bridge);
    return common;
}

}  // namespace

void fillSoldierLayout(Object& layout, Object& rig) {
    Common common = addCommon(layout, rig);
    ControlsInput& bridge = common.bridge;
    common.row.add("ChangeView", {.icon = "view", .place = rightThumb({100, 100}), .key = Key::v})
        .clicked.connect(bridge, [&bridge] { bridge._ChangeView(); });

    Object& underButtons = kit::group(common.controls, "Walking");
    // Moved to the back, so that a button lying over the stick's area takes the touch before the
    // stick does.
    underButtons.setSiblingIndex(0);
    Joystick& stick = addStick(layout, underButtons);
    stick.moved.connect(bridge, [&bridge](Vec2 tilt) { bridge.OnMove(tilt); });
    stick.moveEnded.connect(bridge, [&bridge] { bridge.OnMoveEnd(); });
}

void fillCoverLayout(Object& layout, Object& rig, UIController& hud) {
    Common common = addCommon(layout, rig);
    // The rig must carry this controller as well as the PlayerControllerMain that addCommon asks
    // for.
    auto& cover = rig.require<PlayerMovementController>();
    // The direction travels as a word, so the text passed must stay one that MovementTapped knows;
    // the button's own name plays no part in it.
    common.row.add("Left", {.icon = "left", .place = leftThumb({150, 200}, 170), .key = Key::a})
        .clicked.connect(hud, [&hud] { hud.MovementTapped("Left"); });
    common.row.add("Right", {.icon = "right", .place = leftThumb({370, 200}, 170), .key = Key::d})
        .clicked.connect(hud, [&hud] { hud.MovementTapped("Right"); });

    Button& crouch = common.row.add(
        "Crouch", {.icon = "down", .place = leftThumb({260, 390}, 136), .key = Key::c});
    crouch.clicked.connect(hud, [&hud] { hud.crouchTapped(); });
    // Hands over the button's picture alone, not the whole button.
    cover.downTex = crouch.object().child("Icon");

    // Beneath the top bar, clear of the thumbs and of the line of sight, and on a plate, since it
    // may stand over a white wall.
    Object& hint = kit::picture(layout, "MoveHint", theme::plate::hud,
                                Placement::at(anchor::top, {720, 64}, {0, -132}))
                       .object();
    kit::label(hint, "Text", "Move left or right to change cover",
               Placement::inset(theme::padding, 0, theme::padding, 0), theme::text::hud.sized(34));
    kit::throb(hint, 0.03f);
    cover.moveTex = hint;
}

}  // namespace content
