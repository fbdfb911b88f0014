/*
 * Adds the weapon widgets that a HUD layout needs beyond its plain buttons, and ties them to the
 * game objects that use them. The zoom slider and the reload dial are built inactive and handed to
 * the inventory through its fields. The ammunition count and the offer instead get a condition
 * that decides whether they show. The inventory's ammotext must be set before addWeaponAids runs,
 * because that function dereferences it.
 */
#include "content/screens/hud/weapon_aids.h"

#include "content/screens/hud/control_forms.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/choices.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/readouts.h"
#include "game/hud/ui_controller.h"
#include "game/weapons/gun_reload_handler.h"
#include "game/weapons/weapon_ammo_manager_cs.h"
#include "game/weapons/weaponselector.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// The scope's mask and reticle belong to the rifle's model, so this is all that the HUD adds.
void addScopeSlider(Object& layout, weaponselector& inventory) {
    constexpr Vec2 size{460, 76};
    Object& plate = kit::picture(layout, "Scope", theme::plate::hud,
                                 Placement::at(anchor::bottom, size, {0, 160}))
                        .object();
    plate.setActive(false);
    placeForKeys(plate, Placement::at(anchor::bottom, size, {0, theme::gap}));
    kit::icon(plate, "zoom", Placement::leftStrip(44, theme::gap, theme::gap), theme::amber);
    Slider& slider = kit::slider(plate, "Zoom", Placement::inset(76, 6, theme::gap, 6));
    slider.maximum = 0.75f;  // The best scope then still shows seven degrees.
    // The handler drops the slider's new value and calls OnValueChanged without it; the inventory
    // holds the slider itself through zoomSlider, set below.
    slider.changed.connect(inventory, [&inventory](float) { inventory.OnValueChanged(); });
    inventory.SniperAim = plate;
    inventory.zoomSlider = slider;
}

// The handler sits on the inactive root and the dial is a child of it, so activating the root
// brings up both.
GunReloadHandler& addReloadDial(Object& layout) {
    Object& root = kit::group(layout, "ReloadBar", kit::sized({64, 64}));
    root.setActive(false);
    auto& bar = root.add<GunReloadHandler>();
    bar.image = kit::dial(root, "Dial", {}, theme::amber, 7);
    return bar;
}

}  // namespace

void addWeaponAids(Object& layout, weaponselector& inventory) {
    addScopeSlider(layout, inventory);
    inventory.reloadBar = addReloadDial(layout);
    // This refers to the label itself and is no copy of its text, so the condition below sees
    // later changes. What it hides is the label's parent, which takes the plate along with the
    // number.
    const Label& count = *inventory.ammotext;
    kit::showWhile(*count.object().parent(), [&count] { return !count.text().empty(); });
}

void addAmmunitionOffer(Object& layout, UIController& hud) {
    constexpr Vec2 size{310, 72};
    // The caption is worded from UIController's own constants, so a change of amount or price
    // there reaches the button too.
    const kit::ButtonLook look{
        .text = tr("+{} for ${}", UIController::paidRounds, UIController::paidRoundsPrice),
        .icon = "ammo",
        .tone = kit::Tone::positive,
        // Above the soldiers' guns, which also sit in the middle of the bottom.
        .place = Placement::at(anchor::bottom, size, {0, 290}),
        .key = Key::z};
    Object& offer = kit::textButton(layout, "BuyAmmo", look, [&hud] { hud.AddAmmos(); }).object();
    placeForKeys(offer, Placement::at(anchor::bottomRight, size, {-theme::padding, 195}), 1);
    kit::showWhile(offer, WeaponAmmoManagerCS::isReserveEmpty);
}

}  // namespace content
