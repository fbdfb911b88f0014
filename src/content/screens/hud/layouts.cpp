/*
 * Builds one hidden layout for each rig and lists it in the HUD under the rig's own index. The
 * table pairs a layout's name with the function that fills it, and small adapters give the
 * differing fill functions one signature.
 */
#include "content/screens/hud/layouts.h"

#include <array>

#include "content/screens/hud/kit_layout.h"
#include "content/screens/hud/mounted_layout.h"
#include "content/screens/hud/screens.h"
#include "content/screens/hud/soldier_layout.h"
#include "content/screens/hud/weapon_aids.h"
#include "content/screens/kit/buttons.h"
#include "content/templates/rigs/rigs.h"
#include "game/hud/ui_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/weapons/weapon_controller.h"

namespace content {

using namespace engine;
using game::UIController;

namespace {

struct RigLayout {
    const char* name;
    void (*fill)(Object& layout, Object& rig, UIController& hud);
};

void fillKit(Object& layout, Object& rig, UIController& hud) {
    fillKitLayout(layout, rig);
    addKitSupplies(layout, rig, hud);
    addTutorial(layout);
}

void fillSoldier(Object& layout, Object& rig, UIController&) {
    fillSoldierLayout(layout, rig);
}

/// By rig id.
constexpr std::array rigLayouts{
    RigLayout{"KitControls", fillKit},
    RigLayout{"HeavyGunControls", fillMountedLayout},
    RigLayout{"MissilePostControls", fillMountedLayout},
    RigLayout{"GunTruckControls", fillMountedLayout},
    RigLayout{"DoorGunControls", fillMountedLayout},
    RigLayout{"SoldierControls", fillSoldier},
    RigLayout{"CoverControls", fillCoverLayout},
};
// The cover rig has the last id, so with seven entries coverRig must be 6. A new rig needs an
// entry at the place of its id.
static_assert(rigLayouts.size() == coverRig + 1);

}  // namespace

void addLayouts(Object& parent, UIController& hud, game::AllGameControllers& rigs) {
    for (std::size_t id = 0; id < rigs.allControllers.size(); ++id) {
        // The checked lookup throws if there are more rigs than entries.
        const RigLayout& entry = rigLayouts.at(id);
        Object& layout = kit::hidden(kit::group(parent, entry.name));
        // Done even when the rig is absent, because skipping one would shift the index of the
        // layouts after it.
        hud.allControllersUI.push_back(layout);
        if (const auto& rig = rigs.allControllers[id]) entry.fill(layout, rig->object(), hud);
        // Added after the controls, so that the offer lies over them.
        addAmmunitionOffer(layout, hud);
    }
}

Button& addMissileButton(Object& layout, UIController& hud, const Placement& place, Key key) {
    Button& button = kit::hudButton(layout, "Missile",
                                    {.text = "0", .icon = "missile", .place = place, .key = key},
                                    [&hud] { hud.RocketFiredFormLimited(); });
    // The HUD keeps a list because more than one rig's layout can have a missile button, each with
    // its own count.
    hud.limitedMissilesCountText.push_back(button.object().child("Caption").require<Label>());
    return button;
}

}  // namespace content
