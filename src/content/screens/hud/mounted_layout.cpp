/*
 * Fills the layout of a manned weapon from the rig's weapon list, in which slot 0 is the missile
 * launcher, or null, and the later slots are the guns. Presses go to the HUD, which passes for the
 * one receiver of looking, firing and launching. The gauges work the other way: on each late frame
 * they read the launchers and redraw themselves, so nothing has to notify them of a shot or a
 * reload.
 */
#include "content/screens/hud/mounted_layout.h"

#include "content/screens/hud/control_forms.h"
#include "content/screens/hud/layouts.h"
#include "content/screens/kit/readouts.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/enemies/common_enemy_behaviour.h"
#include "game/hud/ui_controller.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_launcher.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// With so few controls, their key hints can be large.
Placement hint(int index) {
    // Index 0 is centred at x = 90 and index 1 at 90 + 130 = 220.
    return leftThumb({90 + 130.0f * static_cast<float>(index), 96});
}

/// Turns red while a living enemy is under it.
class RingSight final : public Component {
public:
    void onLateFrame() override {
        object().require<Picture>().color = isOnEnemy() ? theme::red : theme::paper;
    }

private:
    static bool isOnEnemy() {
        const Camera* camera = Camera::main();
        if (!camera) return false;
        // Takes the first thing in the line of sight that the playerShots mask lets through, so a
        // wall in front of an enemy keeps the ring pale.
        const auto hit = physics().raycast(camera->position(), camera->forward(),
                                           Physics::unlimited, mask::playerShots);
        const auto* enemy = hit ? CommonEnemyBehaviour::of(hit->collider->object()) : nullptr;
        // A dead enemy can still be hit by the ray, but no longer counts.
        return enemy && !enemy->isDead;
    }
};

/// Shows the rounds left in all the guns, or how far a new belt has been fed in.
class BeltGauge final : public Component {
public:
    std::vector<Ref<WeaponLauncher>> guns;
    Ref<Label> count;
    Ref<Picture> bar;

    void onLateFrame() override {
        int rounds = 0;
        float fill = 0;
        for (const Ref<WeaponLauncher>& gun : guns) {
            // A gun that is reloading still adds whatever Ammo it holds to the count.
            rounds += gun->Ammo;
            // ReloadingProcess counts down from 1 to 0, so it is turned round to make the bar
            // grow. The casts keep the division from cutting 50 / 100 down to 0.
            fill += gun->Reloading
                        ? 1 - gun->ReloadingProcess
                        : static_cast<float>(gun->Ammo) / static_cast<float>(gun->AmmoMax);
        }
        count->setNumber(rounds);
        // The mean over the guns: one at 50 of 100 rounds and one reloading at 0.25 give (0.5 +
        // 0.75) / 2 = 0.625. This needs at least one gun, that is, a weapon list that goes beyond
        // slot 0.
        bar->fill = fill / static_cast<float>(guns.size());
        bar->color = rounds > 0 ? theme::amber : theme::red;
    }
};

/// Holds the missile button back while the tube is empty, since every press spends a missile.
class TubeGauge final : public Component {
public:
    Ref<WeaponLauncher> tube;
    Ref<Picture> dial;

    void onLateFrame() override {
        // Set afresh on each late frame, so the button comes back by itself once the tube has a
        // missile.
        object().require<Button>().interactable = tube->Ammo > 0;
        dial->fill = tube->Reloading ? 1 - tube->ReloadingProcess : 0;
    }
};

/// A widget over the whole of `layout`, on which a finger opens the touch looks. Add it first.
void addLookArea(Object& layout, UIController& hud) {
    Control& area = kit::group(layout, "LookArea").add<Control>();
    area.pressed.connect(hud, [&hud] { hud.DragDown(); });
    area.released.connect(hud, [&hud] { hud.DragUp(); });
}

void addBelt(Object& layout, const WeaponController& weapons) {
    Object& plate = addAmmunitionPlate(layout);
    BeltGauge& gauge = plate.add<BeltGauge>();
    gauge.count = kit::label(plate, "Rounds", "", Placement::inset(88, 4, theme::gap, 24),
                             theme::text::number.sized(48));
    gauge.count->translates = false;
    gauge.bar = kit::bar(plate, "Feed", Placement::inset(88, 64, 24, 14), Color{});
    // Starts at 1 because slot 0 belongs to the launcher, whose missiles have their own button and
    // count.
    for (std::size_t slot = 1; slot < weapons.WeaponLists.size(); ++slot) {
        gauge.guns.emplace_back(weapons.WeaponLists[slot]->require<WeaponLauncher>());
    }
}

void addTrigger(Object& controls, UIController& hud) {
    Button& fire = kit::hudButton(controls, "Fire",
                                  {.icon = "fire",
                                   .tone = kit::Tone::primary,
                                   .place = rightThumb({260, 260}, 200),
                                   .key = Key::mouseLeft});
    placeForKeys(fire.object(), hint(0));
    // Press and release are sent separately, so the HUD knows how long the trigger is held.
    fire.pressed.connect(hud, [&hud] { hud.ButtonClicks("FireDown"); });
    fire.released.connect(hud, [&hud] { hud.ButtonClicks("FireUp"); });
}

void addMissiles(Object& controls, UIController& hud, Object& launcher) {
    Object& button =
        addMissileButton(controls, hud, rightThumb({500, 180}, 150), Key::mouseRight).object();
    placeForKeys(button, hint(1));
    TubeGauge& gauge = button.add<TubeGauge>();
    gauge.tube = launcher.require<WeaponLauncher>();
    gauge.dial = kit::dial(button, "Loading", {}, theme::amber, 7);
    // The dial is created last and would otherwise lie on top.
    button.child("Loading").setSiblingIndex(0);  // Under the count and the key cap.
}

}  // namespace

void fillMountedLayout(Object& layout, Object& rig, UIController& hud) {
    const auto& weapons = rig.require<WeaponController>();
    // First, so that the widgets added later lie over it and take their own touches.
    addLookArea(layout, hud);
    kit::picture(layout, "Sight", iconSprite("ring-sight"), kit::sized({84, 84}))
        .object()
        .add<RingSight>();
    addBelt(layout, weapons);
    addTrigger(layout, hud);
    // A null slot 0 means a weapon without missiles, which gets no button. The list itself must
    // not be empty.
    if (const Ref<Object>& launcher = weapons.WeaponLists.front())
        addMissiles(layout, hud, *launcher);
}

}  // namespace content
