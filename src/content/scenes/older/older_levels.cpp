/*
 * Registers two playable vehicle scenes, a tank range and a lagoon, and the small scenes that lead
 * in with a loader or a title card. Both playable scenes follow one path: build the place, add a
 * vehicle, arm it, hang the camera on its cradle, then add the controls and tell the weapon
 * switcher which vehicle it serves. The stick drives the root through Helm, while MouseLooking
 * turns the root and tilts the cradle. The builders run when a scene is loaded, not when it is
 * defined.
 */
#include "content/models/machines/machine_models.h"
#include "content/models/machines/mounted_weapons.h"
#include "content/models/props/prop_models.h"
#include "content/places/place.h"
#include "content/scenes/older/older_scenes.h"
#include "content/screens/older/older_screens.h"
#include "content/screens/title_card.h"
#include "content/templates/cameras.h"
#include "content/templates/machines/launchers.h"
#include "content/templates/pools.h"
#include "content/templates/props/prop_parts.h"
#include "content/templates/props/props.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "game/core/layers.h"
#include "game/core/scene_names.h"
#include "game/core/startup/scene_loaders.h"
#include "game/core/tags.h"
#include "game/hud/weapon_switcher.h"
#include "game/level/lightmaps.h"
#include "game/player/mouse_looking.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/game_manager1.h"
#include "game/weapons/weapon_controller.h"

namespace content {

using namespace engine;
using namespace game;
using namespace machines;

namespace {

// At 5 rounds a second a belt of 200 lasts 40 seconds of steady fire.
constexpr GunFigures machineGun{.damage = 25, .roundsPerSecond = 5, .belt = 200};

/// Moves its body the way that the stick points, as seen from the body.
class Helm final : public Component {
public:
    float speed = 5;  ///< Metres a second.
    bool floats = false;

    void onFrame() override {
        const VirtualInput& stick = virtualInput();
        // A body that does not float is also pushed down at full speed, 5 metres a second by
        // default, which holds it to the ground on slopes. The push is constant and does not build
        // up as a fall would. A floating body keeps its height.
        const Vec3 way{stick.axis(control::horizontal), floats ? 0 : -1,
                       stick.axis(control::vertical)};
        object().require<CharacterController>().move(rotation() * way * speed * deltaTime());
    }
};

/// A body that the look turns, and the part of it that the look tilts.
struct Vehicle {
    // Both are references into the scene, so a Vehicle is for use while the scene is being built
    // and must not be kept beyond its objects.
    Object& root;
    Object& cradle;
};

Vehicle addVehicle(Scene& scene, const char* name, Vec3 place, float pivotHeight) {
    Object& root = scene.create(name, place);
    root.tag = tag::player;
    root.setLayer(layer::player);
    // The centre, 1.6 up, is half of the 3.2 height, so the shape's foot rests at the root's
    // origin, the point given as `place`.
    root.add<CharacterController>(1.6f, 3.2f, Vec3{0, 1.6f, 0});
    root.add<Helm>();
    root.add<WeaponController>();

    auto& look = root.add<MouseLooking>();
    // Guns and camera that are hung on the cradle tilt with the look, while the root stays
    // upright. The pivot height is measured from the root's origin.
    look.root = root.addChild("Cradle", axis::up * pivotHeight);
    look.dir = -1;
    look.minimumY = -20;
    look.maximumY = 20;
    return {root, *look.root};
}

// As a child of the cradle the camera follows both the turn and the tilt. `place` is measured from
// the pivot and `dip` is in degrees.
void addEye(Object& cradle, Vec3 place, float dip) {
    addMainCamera(cradle.addChild("MainCamera", place, euler(dip, 0, 0)));
}

// The switcher comes back without a vehicle: the caller must fill in its Tank or Player before
// calling the matching setPlayer function.
WeaponSwitcher& addControls(Scene& scene) {
    addObjectPool(scene);
    scene.create("GameManager").add<GameManager1>();
    Object& canvas = kit::canvas(scene.create("VehiclePanel"), theme::order::hud);
    WeaponSwitcher& panel = addVehiclePanel(canvas);
    addWayToMenu(canvas.child("VehicleControls"));
    return panel;
}

/// A tank, on a range with fuel to shoot at.
void buildTankRange(Scene& scene) {
    constexpr char place[] = "menu_outlook";
    buildPlace(place);
    // The terrain can be looked up only because buildPlace has already run for the same name.
    const auto ground = [&](float x, float z) { return terrainOf(place).groundAt({x, z}); };
    // The row slants away: x of -2, 2.5 and 7 gives z of -6, -3.75 and -1.5.
    for (float x : {-2.0f, 2.5f, 7.0f}) spawn(props::drum(), ground(x, -5 + x / 2));
    spawn(props::fuelStoreObjective(), ground(-2, 9));

    const Vehicle tank = addVehicle(scene, "Tank", ground(-2, -28), 3);
    const MachineModel model = addTankModel(tank.root);
    // Negating x mirrors the gun's muzzle to the other side of the same parent, so both guns move
    // together.
    Object& secondMuzzle = model.gunMuzzle.parent()->addChild(
        "SecondMuzzle", model.gunMuzzle.localPosition() * Vec3{-1, 1, 1});
    tank.root.require<WeaponController>().WeaponLists = {
        addPlayerMissiles(model.rocketMuzzle).object(),
        addPlayerGun(model.gunMuzzle, machineGun).object(),
        addPlayerGun(secondMuzzle, machineGun).object()};
    // With the pivot at 3 metres the eye stands 4.6 above the tank's foot and 8 behind it, looking
    // 7 degrees down.
    addEye(tank.cradle, {0, 1.6f, -8}, 7);

    WeaponSwitcher& panel = addControls(scene);
    panel.Tank = tank.root;
    panel.setPlayer_asTank();
}

/// A gunner in a boat, among islands and floating drums.
void buildLagoon(Scene& scene) {
    constexpr float waterLevel = 0.6f;
    buildPlace("lagoon");
    props::addWaterSurface(scene.create("Lagoon", axis::up * waterLevel), {260, 260}, 5);
    for (float x : {-9.0f, -4.5f, 0.0f, 8.0f}) {
        // The x value also spreads the drums in depth and sets their lean: -9 gives z of 3 and a
        // roll of -9 degrees. Their origins lie 0.3 below the water.
        spawn(props::drum(), {x, waterLevel - 0.3f, 6 + x / 3}, euler(8, 0, x));
    }

    const Vehicle boat = addVehicle(scene, "Gunner", {0, waterLevel, -14}, 1.7f);
    // Without this the helm would push the boat down, away from the water level at which it was
    // placed.
    boat.root.require<Helm>().floats = true;
    boat.root.addChild("Boat").add<MeshRenderer>(props::baked(props::skiff()));
    const MountedWeapon launcher = addMissileLauncher(boat.cradle);
    // The missile muzzle must be set and the launcher must have at least one gun, as both are used
    // here without a check.
    boat.root.require<WeaponController>().WeaponLists = {
        addPlayerMissiles(*launcher.missileMuzzle).object(),
        addPlayerGun(launcher.guns.front().muzzle, machineGun).object()};
    addEye(boat.cradle, gunnerEye, 0);

    WeaponSwitcher& panel = addControls(scene);
    panel.Player = boat.root;
    panel.setPlayer_asCharacter();
}

}  // namespace

void defineOlderLevels() {
    scenes().define(sceneName::gamePlay, buildTankRange);
    scenes().define(sceneName::navyGamePlay, buildLagoon);
    scenes().define(sceneName::gamePlayLoader, [](Scene& scene) {
        Object& card = buildTitleCard(scene.create("TitleCard"));
        // The loader is given the card as the object to delete, so the card has to exist first.
        scene.create("SceneLoader").add<SceneLoader>().objsToDelete = {card};
    });
    scenes().define(sceneName::navyLoader,
                    [](Scene& scene) { scene.create("Loader").add<VxLightMapLoader>(); });
    scenes().define(sceneName::plainSplash, [](Scene& scene) {
        buildTitleCard(scene.create("TitleCard")).add<SplashSceneLoader>();
    });
}

}  // namespace content
