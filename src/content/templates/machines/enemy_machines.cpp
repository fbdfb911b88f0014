/*
 * Builds the enemy machines as templates. A vehicle is assembled from a VehicleKind, and its model
 * comes first, because the weapons, smoke and armour all hang from points that the model returns.
 * makeTarget then makes it something to shoot at, with armour tied to the enemy's behaviour and a
 * DamageLook that shows its end. The emplacement's gun takes the same last step but has a separate
 * wreck, while the scripted helicopter goes without it.
 */
#include "content/templates/machines/enemy_machines.h"

#include "content/models/effects/effects.h"
#include "content/models/effects/particles.h"
#include "content/models/machines/fittings.h"
#include "content/models/machines/machine_models.h"
#include "content/models/machines/moving_parts.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/templates/machines/launchers.h"
#include "content/templates/machines/machine_damage.h"
#include "content/templates/markers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "game/core/layers.h"
#include "game/enemies/machines/destruction_vehicle.h"
#include "game/enemies/machines/heli_ai.h"
#include "game/enemies/machines/vx_fixed_gunner_weapon_controller.h"
#include "game/enemies/machines/weapon_slots.h"
#include "game/enemies/part_detector.h"

namespace content {

using namespace engine;
using namespace game;
using namespace machines;

namespace {

using VehicleType = DestructionVehicle::enemyType;

struct VehicleKind {
    const char* name;
    VehicleType type;
    MachineModel (*addModel)(Object& root);
    AudioClip (*noise)();
    /// Kilograms. Every vehicle gets the same push as it dies: this says how far it is thrown.
    float mass;
    float markerHeight;  ///< Metres.
    int burst;           ///< Rounds.
};

constexpr VehicleKind helicopter{
    "Helicopter", VehicleType::heli, addHelicopterModel, sounds::rotor, 130, 2.8f, 8};
constexpr VehicleKind tank{"Tank", VehicleType::tank, addTankModel, sounds::tankEngine, 45, 3.3f,
                           10};
constexpr VehicleKind armouredCar{
    "Armoured car", VehicleType::humvee, addArmouredCarModel, sounds::jeepEngine, 26, 3.3f, 6};

/// Brings its object up out of the ground.
class Hoist final : public Component {
public:
    void onCreate() override { object().setLocalPosition(-axis::up * depth); }
    void onFrame() override {
        // Covers the 2.4 metres in one second and then holds the body at zero, so an offset that
        // other code gives the body would be pulled back.
        object().setLocalPosition(moveTowards(object().localPosition(), {}, depth * deltaTime()));
    }

private:
    static constexpr float depth = 2.4f;  // Metres, in a second.
};

/// Makes a model something that can be shot, locked on to and blown up.
DamageLook& makeTarget(CommonEnemyBehaviour& enemy, const MachineModel& model, float markerHeight,
                       Blip blip = Blip::vehicle) {
    Object& root = enemy.object();
    root.tag = tag::enemy;
    // The boxes hang from the body, so switching the body off takes them away as well.
    for (const Bulk& bulk : model.bulks) {
        Object& armour = model.body.addChild("Armour", bulk.centre);
        armour.tag = tag::metal;
        armour.add<BoxCollider>(bulk.size);
        armour.add<PartDetector>().enemyController = enemy;
    }
    // Comes after the loop, so that the armour gets the enemy layer too.
    root.setLayerOfTree(layer::enemy);
    addEnemyOverhead(enemy, markerHeight, blip);
    enemy.barShowsShare = true;

    DamageLook& look = root.add<DamageLook>();
    look.body = model.body;
    // Half a metre over the middle of the first bulk, so a model must have at least one.
    look.lockPoint = model.body.addChild(root.name, model.bulks.front().centre + axis::up * 0.5f);
    // The player's missiles seek this tag, not the enemy's.
    look.lockPoint->tag = tag::lockOn;
    return look;
}

void addSmoke(DestructionVehicle& vehicle, const MachineModel& model) {
    const Bulk& hull = model.bulks.front();
    // Without the stated return type the lambda would return a copy of the object. For a hull
    // sized (2, 1, 4), side 1 gives an offset of (0.6, 0.5, -1.2) from its centre.
    const auto vent = [&](const char* name, float side) -> Object& {
        return model.body.addChild(name, hull.centre + hull.size * Vec3{0.3f * side, 0.5f, -0.3f});
    };
    vehicle.centerEffect = vent("CentreSmoke", 0);
    effects::addUpward(*vehicle.centerEffect, "Smoke", effects::smoke(palette::steel, 1.6f));
    vehicle.leftEffect = vent("LeftSmoke", -1);
    effects::addUpward(*vehicle.leftEffect, "Smoke", effects::smoke(palette::soot, 1.6f));
    vehicle.rightEffect = vent("RightSmoke", 1);
    effects::addFire(*vehicle.rightEffect, 1);
}

void buildVehicle(Object& root, const VehicleKind& kind) {
    const MachineModel model = kind.addModel(root);
    // Kinematic, so that the path follower moves it and not the physics.
    Rigidbody& body = root.add<Rigidbody>(kind.mass).setKinematic(true);
    body.useGravity = false;
    body.angularDrag = 0.5f;
    PathFollower& follower = root.add<PathFollower>();
    follower.keepToGround = kind.type != VehicleType::heli;
    follower.turnRate = 2.5f;
    addEngineNoise(root, kind.noise(), Heard::fromItsPlace);
    root.add<TankWeaponController>().WeaponLists = {
        addEnemyGun(model.gunMuzzle, kind.burst, 3).object(),
        addEnemyRockets(model.rocketMuzzle).object()};

    DestructionVehicle& vehicle = root.add<DestructionVehicle>();
    vehicle.selectedType = kind.type;
    vehicle.nozzle = model.nozzle;
    addSmoke(vehicle, model);
    // A time above zero makes DamageLook keep the body as a burning wreck, unlike the
    // emplacement's.
    makeTarget(vehicle, model, kind.markerHeight).wreckTime = DestructionVehicle::wreckTime;
}

void defineVehicle(std::string path, const VehicleKind& kind) {
    // Both lambdas copy the kind, so the template does not depend on the reference passed in.
    resources().define<Template>(std::move(path), [kind] {
        return Template{kind.name, [kind](Object& root) { buildVehicle(root, kind); }};
    });
}

/// Keeps its object as it stands, while its parent goes on turning.
class Anchored final : public Component {
public:
    // Read as the object is switched on, not as it is built, so a wreck keeps the heading of that
    // moment.
    void onEnable() override { rest_ = rotation(); }
    // Runs late in the frame, to undo a turn that the parent made in onFrame.
    void onLateFrame() override { object().setRotation(rest_); }

private:
    Quat rest_;
};

void buildEmplacementGun(Object& root) {
    const MachineModel model = addTurretModel(root);
    model.body.add<Hoist>();
    auto& gunner = root.add<VxFixedGunnerWeaponController>();
    WeaponLauncher& gun = addEnemyGun(model.gunMuzzle, 6, 2.5f);
    // Slots 0, 2 and 3 hold the same launcher, so they also share its six rounds and its reload.
    gunner.WeaponLists = {gun, addEnemyRockets(model.rocketMuzzle), gun, gun};

    // Hangs from the root and not from the body, which DamageLook switches off in the first blast,
    // as wreckTime stays 0 here.
    Object& wreck = addPart(root, "Wreck", turretWreck());
    wreck.setActive(false);
    wreck.add<Anchored>();
    effects::addFire(wreck, 1.3f).setLocalPosition({0, 1.5f, 0});
    gunner.particles = {wreck};
    makeTarget(gunner, model, 3.1f, Blip::objective);
}

void buildScriptedHelicopter(Object& root) {
    // makeTarget is not called for this one, so it gets no armour, health bar, marker or lock
    // point here.
    const MachineModel model = addHelicopterModel(root);
    addEngineNoise(root, sounds::rotor(), Heard::fromItsPlace);
    root.add<HeliWeaponsController>().WeaponLists = {addEnemyGun(model.gunMuzzle, 6, 3).object()};
    root.add<HeliAI>();
}

}  // namespace

void defineVehicleResources() {
    defineVehicle("EnemyModels/2/Helicopter1", helicopter);
    defineVehicle("EnemyModels/2/Helicopter2", tank);
    defineVehicle("EnemyModels/2/Helicopter3", armouredCar);
    defineVehicle("EnemyModels/3/1", tank);
}

Template emplacementGun() {
    return {"Emplacement", buildEmplacementGun};
}

Template scriptedHelicopter() {
    return {"Spotter", buildScriptedHelicopter};
}

}  // namespace content
