/*
 * Furnishes the test yard and lets the visitor swap between watching and playing. Props come from
 * a table and are set on the terrain, while a creature and an older soldier wait, inactive, for a
 * trigger at the start. addTestPlayer() builds the rig and its controls, then ties everything to
 * one switch, which the Play button and the way back call with opposite values.
 */
#include "content/scenes/test_level/test_level_kit.h"

#include "content/places/place.h"
#include "content/scenes/older/older_scenes.h"
#include "content/screens/hud/kit_layout.h"
#include "content/templates/pools.h"
#include "content/templates/rigs/rigs.h"
#include "content/templates/soldiers.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/player/all_game_controllers.h"
#include "game/weapons/weaponselector.h"
#include "game/world/appearances.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// One prop of the table. The name is completed to a resource path, so "SpareWeapon/22" loads
// "Props/SpareWeapon/22". The position is x and z, with the height taken from the terrain, and the
// turn is in degrees about the vertical.
struct Stand {
    const char* prop;
    Vec2 at;
    float turn = 0;
};

// Mostly behind the onlooker, whose view the drawing benchmark measures.
constexpr Stand stands[]{
    {"Drum", {-9, -8}},        {"Drum", {-10, -9.5f}},          {"Drum", {-12.5f, -12}},
    {"GasBottle", {-8, -10}},  {"Crate", {-11, -7.5f}, 20},     {"Crate", {3, -14.5f}},
    {"Lamp", {8.5f, -15}},     {"Door", {-4.6f, -16}},          {"Water", {5.5f, -14}},
    {"Saw", {9, -11}, 30},     {"Ladder", {13, -13}, 270},      {"AmmoCrate", {1, -11.5f}},
    {"Ammunition", {-1, -14}}, {"Grenade", {0.5f, -14}},        {"FuelStore", {-20, -19}, 40},
    {"RadioMast", {20, -19}},  {"AmmunitionDump", {6, -19.5f}}, {"SpareWeapon/22", {-2.5f, -14}},
};

Object& stand(const Stand& entry) {
    return spawn(resources().load<Template>(fmt::format("Props/{}", entry.prop)),
                 terrainOf("test_yard").groundAt(entry.at), euler(0, entry.turn, 0));
}

// The soldier is spawned on the first waypoint of his beat, so that he starts on the path he is to
// follow.
Object& addOlderSoldier(Scene& scene) {
    Path& beat =
        scene.create("Beat").add<Path>(std::vector<Vec3>{{7, 0, 14}, {7, 0, 8}, {9, 0, -3}});
    Object& soldier = spawn(olderSoldier(), beat.waypoint(0));
    soldier.require<PathFollower>().path = beat;
    return soldier;
}

// Runs at each change to play, so the grenades are back at 9 every time. Each index of Weapons is
// held once, and weapon 0 is added last.
void arm(weaponselector& inventory) {
    inventory.grenade = 9;
    for (int id = 0; id < std::ssize(inventory.Weapons); ++id) inventory.holdWeapon(id);
    inventory.AddWeapon(0);
}

}  // namespace

void addTestProps(Scene& scene, const Object& start) {
    for (const Stand& entry : stands) stand(entry);

    Object& trigger = scene.create("Welcome", start.position());
    // A trigger of radius 2 around the start, which reports a visitor without blocking him.
    trigger.add<SphereCollider>(2.0f).setTrigger(true);
    auto& welcome = trigger.add<ObjectEnabler>();
    welcome.objToShow = {stand({"Creature", {-6, 7}}), addOlderSoldier(scene)};
    // Both are built in full and then switched off, so that the enabler has ready objects to show.
    for (const Ref<Object>& hidden : welcome.objToShow) hidden->setActive(false);
}

void addTestPlayer(Scene& scene, Object& panel, Object& camera, const Object& start) {
    addObjectPool(scene);
    AllGameControllers& rigs = addRigs(scene);
    Object& rig = *rigs.mainThirdPerson;
    // The start lies on the ground, and the rig's origin belongs rigHeight above it. This is done
    // once: the switch below does not move the rig.
    rig.setPosition(start.position() + axis::up * rigHeight(kitRig));
    Object& controls = kit::canvas(scene.create("KitControls"), theme::order::hud);
    controls.setActive(false);
    fillKitLayout(controls, rig);

    // The objects belong to the scene and are captured by reference. The switch itself is a local,
    // so the handlers below must copy it.
    const auto play = [&panel, &camera, &rig, &controls](bool playing) {
        for (Object* onlookers : {&panel, &camera}) onlookers->setActive(!playing);
        for (Object* players : {&rig, &controls}) players->setActive(playing);
        // Arming follows activation, so the inventory is already awake when it is filled.
        if (playing) arm(rig.require<weaponselector>());
    };
    addWayBack(controls, [play] { play(false); });
    addWayToMenu(panel);
    const auto place = Placement::at(anchor::bottom, theme::buttonSize, {0, theme::padding});
    kit::textButton(panel, "Play", {"Play", "play", kit::Tone::primary, place, Key::enter},
                    [play] { play(true); });
}

}  // namespace content
