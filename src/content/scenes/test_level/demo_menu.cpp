/*
 * Offers a small menu over a backdrop and defines the soldier whom its Start button leads to. The
 * menu scene holds an Initializer and a MenuHandler, and the soldier is registered as a resource
 * under the Initializer's own key. His template builds the rig, unlocks his guns and lays out his
 * controls when it is spawned.
 */
#include "content/scenes/test_level/demo_menu.h"

#include "content/scenes/menu_backdrop.h"
#include "content/screens/hud/soldier_layout.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/readouts.h"
#include "content/templates/rigs/soldier_rig.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/core/startup/initializer.h"
#include "game/core/tags.h"
#include "game/player/soldier/payer_camera.h"
#include "game/player/soldier/player_controller_main.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// The root stays at the spawn point, on the ground. No level is there to set him up.
void buildDemoPlayer(Object& root) {
    // This must come before the rig is built, while Camera::main() can still only mean the
    // onlooker's camera. Either object may be absent, and then there is nothing to switch off.
    if (Camera* onlooker = Camera::main()) onlooker->object().setActive(false);
    if (Object* panel = scene().findByName("TestPanel")) panel->setActive(false);

    Object& rig = root.addChild("Soldier", axis::up * soldierRigHeight);
    rig.tag = tag::player;
    rig.setLayer(layer::player);
    buildSoldierRig(rig).require<PayerCamera>()._changeView();
    auto& soldier = rig.require<PlayerControllerMain>();
    // Gun ids equal slot numbers here, so the soldier owns ids 0 to slotCount - 1.
    for (int slot = 0; slot < slotCount; ++slot) soldier.unlockedGunsIds.push_back(slot);
    // The controls go on a canvas of their own in the scene, not under the soldier, and are bound
    // to his rig.
    fillSoldierLayout(kit::canvas(scene().create("SoldierControls"), theme::order::hud), rig);
}

}  // namespace

void buildDemoMenu(Scene& scene) {
    addMenuBackdrop(scene);
    scene.create("Initializer").add<Initializer>();

    Object& screen = kit::canvas(scene.create("MenuHandler"));
    auto& menu = screen.add<MenuHandler>();
    Object& panel = kit::panel(screen, "Menu", kit::sized({640, 340}));
    menu.MainMenuObj = panel;
    kit::title(panel, "Test ground", Placement::topStrip(80, theme::padding, theme::padding));
    // The handler keeps a reference to the menu, which sits on the screen that also holds this
    // button.
    kit::textButton(panel, "Start",
                    {.text = "Start", .tone = kit::Tone::primary, .key = Key::enter},
                    [&menu] { menu.StartController(); });
    menu.filler =
        kit::bar(panel, "Progress", Placement::bottomStrip(16, theme::padding, theme::padding),
                 theme::amber);
    menu.filler->fill = 0;
}

// Call this before anything loads Initializer::playerTemplate. The builder runs when the template
// is made into an object, not here.
void defineDemoPlayer() {
    resources().define<Template>(Initializer::playerTemplate, [] {
        return Template{"Player_CT_Dorn", buildDemoPlayer};
    });
}

}  // namespace content
