/*
 * Puts the first-person rig's controls and readouts on a layout and wires them to the components
 * found on the rig. The buttons for moving and fighting set named virtual controls, such as fire
 * or jump, in the shared virtual input instead of calling the rig. The stick, the zoom and auto
 * fire call their component directly. The pain picture, reticle, ammunition count and grenade
 * caption go the other way: they are stored in the rig's components. What a level's HUD needs on
 * top is added by a second call on the same layout and rig.
 */
#include "content/screens/hud/kit_layout.h"

#include "content/screens/hud/control_forms.h"
#include "content/screens/hud/reticle.h"
#include "content/screens/hud/weapon_aids.h"
#include "content/screens/kit/buttons.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/slider.h"
#include "engine/ui/virtual_button.h"
#include "game/hud/new_fps_weapons_ui_controller.h"
#include "game/hud/ui_controller.h"
#include "game/player/look_pad.h"
#include "game/player/playercontroller.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/auto_fire_ui_handler.h"
#include "game/weapons/weaponselector.h"
#include "game/world/door1.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float pressMemory = 0.35f;  // Seconds: longer than a pistol's shot.

/// The wheel goes through the weapons both ways, except that it zooms a scope that is at the eye.
class WeaponWheel final : public Component {
public:
    explicit WeaponWheel(weaponselector& inventory) : inventory_(inventory) {}

    void onFrame() override {
        constexpr float zoomStep = 0.25f;
        // Wheel down makes this positive and wheel up negative, and both together cancel out.
        const float way = input().held(Key::wheelDown) - input().held(Key::wheelUp);
        Slider& zoom = *inventory_->zoomSlider;
        // From a zoom of 0.5, wheel up gives a way of -1 and so 0.5 + 0.25 = 0.75, while wheel
        // down gives 0.25.
        if (zoom.running()) zoom.setValue(zoom.value() - way * zoomStep);
        // Written on every frame, so the axis falls back to 0 once the wheel rests. While the zoom
        // slider runs it is held at 0, or one notch would zoom and change the weapon together.
        virtualInput().setAxis(control::cycleWeapons, zoom.running() ? 0 : way);
    }
    // No frame follows to clear the axis, so its last value would otherwise stay set.
    void onDisable() override { virtualInput().setAxis(control::cycleWeapons, 0); }

private:
    Ref<weaponselector> inventory_;
};

/// On the rig: shows a control for as long as the player stands at a door.
class DoorPrompt final : public Component, public ContactListener {
public:
    Ref<Object> control;

    void onTriggerEnter(Collider& other) override { show(other, true); }
    void onTriggerExit(Collider& other) override { show(other, false); }

private:
    void show(const Collider& trigger, bool shown) {
        // The rig passes through other triggers too, so the control changes only when door1 is
        // found on the trigger's object.
        if (trigger.object().get<door1>()) control->setActive(shown);
    }
};

void addActionButton(Object& layout, Object& rigRoot) {
    const auto place = Placement::centredAt(anchor::bottom, {116, 116}, {0, 300});
    Button& button =
        kit::hudButton(layout, "Action", {.icon = "hand", .place = place, .key = Key::e});
    bindVirtualButton(button, control::action);
    // Starts hidden, and DoorPrompt switches it on when the rig enters a door's trigger.
    button.object().setActive(false);
    rigRoot.add<DoorPrompt>().control = button.object();
}

Joystick& addBodyStick(Object& layout, Object& controls, playercontroller& body) {
    Joystick& stick = addStick(layout, controls);
    stick.moved.connect(body, [&body](Vec2 tilt) { body.OnMove(tilt.x, tilt.y); });
    stick.moveEnded.connect(body, [&body] { body.OnMoveEnd(); });
    return stick;
}

/// A key runs while it is held. A thumb cannot stay, so a tap runs until the stick is let go.
void bindRun(Button& button, Joystick& stick) {
    const auto run = [](bool on) { virtualInput().setButton(control::run, on); };
    // With a key this comes out true on every press, since byTouch is false. By touch, a first tap
    // finds run off and sets it, and a second tap finds it on and clears it.
    button.pressed.connect(
        [run] { run(!input().byTouch() || !virtualInput().held(control::run)); });
    // By touch, lifting the thumb changes nothing, because the tap has to outlast it.
    button.released.connect([run] {
        if (!input().byTouch()) run(false);
    });
    // Ends a tapped run along with the movement. A button that is still held keeps run on, so
    // stopping for a moment with the key down does not lose it.
    stick.moveEnded.connect([run, &button] {
        if (!button.held()) run(false);
    });
}

void bindAim(Button& button, weaponselector& inventory) {
    bindVirtualButton(button, control::aim);
    bindHoldOrToggle(button, inventory, inventory.isZoomed,
                     [&inventory] { inventory.ZoomPressed(); });
}

void addMovementButtons(ButtonRow& row, Joystick& stick) {
    bindRun(
        row.add("Run", {.icon = "run", .place = leftThumb({130, 540}, 116), .key = Key::leftShift}),
        stick);
    bindVirtualButton(
        row.add("Jump", {.icon = "jump", .place = rightThumb({100, 440}), .key = Key::space}),
        control::jump);
    bindVirtualButton(
        row.add("Crouch", {.icon = "crouch", .place = rightThumb({100, 100}), .key = Key::c}),
        control::crouch);
}

void addWeaponButtons(ButtonRow& row, weaponselector& inventory) {
    Button& fire = row.add("Fire", {.icon = "fire",
                                    .tone = kit::Tone::primary,
                                    .place = rightThumb({260, 260}, 200),
                                    .key = Key::mouseLeft});
    bindVirtualButton(fire, control::fire);
    fire.object().add<LookPad>();  // The thumb that fires goes on aiming.

    bindAim(row.add("Aim",
                    {.icon = "aim", .place = rightThumb({480, 160}, 136), .key = Key::mouseRight}),
            inventory);
    // Reload, melee and grenade take pressMemory, so that a press made during a shot can outlast
    // that shot.
    bindLingeringButton(
        row.add("Reload", {.icon = "reload", .place = rightThumb({470, 350}), .key = Key::r}),
        control::reload, pressMemory);
    bindLingeringButton(
        row.add("Melee", {.icon = "melee", .place = rightThumb({100, 600}), .key = Key::v}),
        control::melee, pressMemory);

    Button& grenade =
        row.add("ThrowGrenade",
                {.text = "0", .icon = "grenade", .place = rightThumb({290, 490}), .key = Key::g});
    bindLingeringButton(grenade, control::throwGrenade, pressMemory);
    // The caption is found by its child name, and require makes it a condition that the button has
    // one. The inventory holds the label from here on, and the "0" stands until something writes a
    // count.
    inventory.grenadetext = grenade.object().child("Caption").require<Label>();
}

/// The two buttons on either side of the ammunition count.
void addSwitches(ButtonRow& row, weaponselector& inventory, raycastfire& firer) {
    // The side is -1 or 1, which puts the centres at x = -230 and x = 230 around the middle of the
    // screen.
    const auto beside = [](float side) {
        return Placement::centredAt(anchor::bottom, {100, 100}, {side * 230, 86});
    };
    Button& change = row.add("ChangeWeapon", {.icon = "swap", .place = beside(-1), .key = Key::q});
    bindVirtualButton(change, control::cycleWeapons);
    // The wheel sits on this button and shares its control: the button drives cycleWeapons as a
    // press, the wheel as an axis.
    change.object().add<WeaponWheel>(inventory);

    Button& button = row.add("AutoFire", {.icon = "target", .place = beside(1), .key = Key::x});
    auto& handler = button.object().add<AutoFireUIHandler>();
    handler.rayCastFirer = firer;
    handler.image = button.object().child("Icon").require<Picture>();
    handler.sprites = {iconSprite("target", theme::green), iconSprite("target", theme::muted)};
    button.clicked.connect(handler, [&handler] { handler.BtnPressed(); });
}

Label& addAmmunition(Object& layout) {
    Object& plate = addAmmunitionPlate(layout);
    Label& count = kit::label(plate, "AmmoCount", "", Placement::inset(80, 4, theme::gap, 4),
                              theme::text::number.sized(56));
    // The text is a figure, not a phrase to look up in another language.
    count.translates = false;
    return count;
}

}  // namespace

// The rig must carry playercontroller and weaponselector on its root and a raycastfire somewhere
// below it, since all three are used without a check.
void fillKitLayout(Object& layout, Object& rigRoot) {
    auto& body = rigRoot.require<playercontroller>();
    auto& inventory = rigRoot.require<weaponselector>();
    auto& firer = *rigRoot.getInChildren<raycastfire>(Search::all);

    Picture& pain = kit::picture(layout, "Pain", theme::plate::vignette(theme::red, 260));
    // Invisible to begin with; the body holds the picture and can raise its alpha.
    pain.color.a = 0;
    body.painflashtexture = pain;
    layout.add<MouseLook>();
    // Comes before the controls because later children lie over earlier ones, so a touch on a
    // button does not land on the look area.
    kit::group(layout, "LookArea").add<LookPad>();
    inventory.AIM = addReticle(layout, firer);
    inventory.ammotext = addAmmunition(layout);

    Object& controls = kit::group(layout, "Controls");
    // The action button is added to the layout itself, and so stays outside the group that fades.
    fadeForKeys(controls);
    ButtonRow row{controls};
    addMovementButtons(row, addBodyStick(layout, controls, body));
    addWeaponButtons(row, inventory);
    addActionButton(layout, rigRoot);
    addSwitches(row, inventory, firer);
    addWeaponAids(layout, inventory);
}

void addKitSupplies(Object& layout, Object& rigRoot, UIController& hud) {
    auto& inventory = rigRoot.require<weaponselector>();
    hud.refNewWeapon = layout.add<NewFPSWeaponsUIController>();
    hud.refNewWeapon->wSelector = inventory;
}

}  // namespace content
