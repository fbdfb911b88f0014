/*
 * Assembles four manned weapons from common pieces. `man` hangs a swivel, a cradle, the weapon and
 * the gunner's camera on a platform. For the two nests the platform is the root; for the vehicles
 * it is a sprung body, or a doorway on that body, below a root that follows the path. `arm` fills
 * the root's weapon list, and each launcher's shot sets off a recoil and the enemy's alarm.
 */
#include "content/templates/rigs/mounted_rigs.h"

#include "content/models/machines/mounted_weapons.h"
#include "content/models/machines/moving_parts.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/cameras.h"
#include "content/templates/machines/launchers.h"
#include "content/templates/rigs/rigs.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "game/core/constants.h"
#include "game/enemies/alarm.h"
#include "game/player/mouse_looking.h"
#include "game/player/player_movement_animation_controller.h"
#include "game/player/ride_driver.h"
#include "game/weapons/weapon_controller.h"

namespace content {

using namespace engine;
using namespace game;
using namespace machines;

namespace {

struct Mount {
    int rig;
    MountedWeapon (*addWeapon)(Object& cradle);
    GunFigures gun;
    float arc;        ///< Degrees that it turns to either side.
    float dip = 0;    ///< Degrees below the level at which it rests.
    float down = 18;  ///< Degrees that it moves from there.
    float up = 45;
};

/// Jolts its object backwards at each shot.
class Recoil final : public Component {
public:
    float travel = 0;  ///< Metres.

    void kick() {
        // The kick goes back by `travel`, with a scatter of up to 15% of it: for 0.09 m, at most
        // 0.0135 m to any side. It replaces the offset and does not add to it, so rapid fire
        // cannot push the weapon further and further back.
        offset_ = (cosmeticChance().insideUnitSphere() * 0.15f - axis::forward) * travel;
    }
    // The place at the start is taken as the rest, and each late frame writes the position from
    // it. Anything else that moves this object locally would be overwritten.
    void onStart() override { rest_ = object().localPosition(); }
    void onLateFrame() override {
        object().setLocalPosition(rest_ + offset_);
        // It fades after it is applied, so the full kick shows for one frame. At 60 frames a
        // second about 27% goes each frame: 0.09 m becomes 0.066 m, then 0.048 m.
        offset_ = lerp(offset_, {}, 16 * deltaTime());
    }

private:
    Vec3 rest_;
    Vec3 offset_;
};

/// Sounds once for each target that the launcher beside it locks on to.
class LockTone final : public Component {
public:
    void onFrame() override {
        Object* locked = object().require<WeaponLauncher>().lockedTarget();
        if (locked && locked != last_.get() && Constants::isSoundOn()) {
            object().require<AudioSource>().playOneShot(sounds::lockOnLocked(), 0.6f);
        }
        // Stored even when the sound is off, so that turning it on does not announce an old lock.
        // A lost lock stores null, so locking on to the same target again sounds again.
        last_ = locked;
    }

private:
    Ref<Object> last_;
};

/// The launcher's object. Its shots are felt in `jolted`, and heard by the enemy.
Object& felt(WeaponLauncher& launcher, Object& jolted, float travel) {
    Recoil& recoil = jolted.add<Recoil>();
    recoil.travel = travel;
    launcher.fired.connect(recoil, [&recoil] {
        recoil.kick();
        alertEnemies();
    });
    return launcher.object();
}

void arm(WeaponController& controller, Object& cradle, const Mount& mount) {
    Object& frame = cradle.addChild("Weapon");
    const MountedWeapon weapon = mount.addWeapon(frame);
    // Slot 0 is kept for the missiles and stays null on a weapon without them; the guns follow
    // from slot 1. Two barrels and no missile muzzle give null, gun, gun, and `doubleMachine`
    // becomes true.
    controller.WeaponLists = {nullptr};
    if (weapon.missileMuzzle) {
        // The missiles jolt the whole frame, whereas a gun below jolts just its own slide, and by
        // a third as much.
        controller.WeaponLists[0] = felt(addPlayerMissiles(*weapon.missileMuzzle), frame, 0.09f);
        controller.WeaponLists[0]->add<LockTone>();
    }
    for (const MountedBarrel& barrel : weapon.guns) {
        WeaponLauncher& gun = addPlayerGun(barrel.muzzle, mount.gun);
        gun.TorqueObject = barrel.cluster;
        gun.TorqueSpeedAxis = {0, 0, 1150};
        controller.WeaponLists.emplace_back(felt(gun, barrel.slide, 0.03f));
    }
    controller.doubleMachine = weapon.guns.size() > 1;
}

/// Puts the weapon and its gunner on `platform`, and returns his eye.
Object& man(Object& platform, const Mount& mount) {
    Object& swivel = platform.addChild("Swivel");
    auto& look = swivel.add<MouseLookingMachine>();
    look.machineId = mount.rig;
    look.sensitivityX = 1.8f;
    look.dir = -1;
    look.minimumX = -mount.arc;
    look.maximumX = mount.arc;
    look.minimumY = -mount.down;
    look.maximumY = mount.up;

    // The dip is on the cradle, below the swivel that the look turns, so the limits count from the
    // rest angle. The door gun rests 22 degrees down and moves 38 down and 40 up, which spans 60
    // below the level to 18 above it.
    Object& cradle = swivel.addChild("Cradle", {}, euler(mount.dip, 0, 0));
    // The controller is looked up on the topmost object, as the platform may be some levels below
    // it. It must be there before a rig is built.
    arm(platform.root().require<WeaponController>(), cradle, mount);
    return addFirstPersonCamera(cradle, gunnerEye, 55).object();
}

Object& manNest(Object& root, const Mount& mount) {
    root.add<BoxCollider>(Vec3{1, 2, 1}, Vec3{0, -0.1f, -0.4f});
    addNest(root);
    return man(root, mount);
}

/// Sends `root` along the level's paths, and returns the sprung body that it carries.
Suspension& addRide(Object& root, float cruise, AudioClip noise) {
    PathFollower& follower = root.add<PathFollower>();
    follower.speed = 0;
    follower.turnRate = 1.6f;
    auto& rail = root.add<PlayerMovementAnimationController>();
    rail.playerType = PlayerMovementAnimationController::PlayerType::vehicle;
    rail.hMove = follower;
    RideDriver& driver = root.add<RideDriver>();
    driver.rail = rail;
    driver.cruise = cruise;
    // Dividing by the cruising speed makes speed times `revving` come to 0.25 at cruise for either
    // vehicle: 3.5 × 0.0714 for the truck, 4 × 0.0625 for the helicopter.
    addEngineNoise(root, std::move(noise), Heard::fromInside).revving = 0.25f / cruise;
    // The springs get a child of their own, so their sway does not disturb the root, which the
    // path follower steers.
    return root.addChild("Body").add<Suspension>();
}

}  // namespace

Object& buildHeavyGunRig(Object& root) {
    return manNest(root,
                   {.rig = heavyGunRig, .addWeapon = addHeavyGun, .gun = {30, 10, 80}, .arc = 105});
}

Object& buildMissilePostRig(Object& root) {
    return manNest(root, {.rig = missilePostRig,
                          .addWeapon = addMissileLauncher,
                          .gun = {18, 7.5f, 50},
                          .arc = 105});
}

Object& buildTruckRig(Object& root) {
    // The box is on the root and not on the sprung body, so it keeps to the path while the truck
    // sways.
    root.add<BoxCollider>(Vec3{1.5f, 2, 2}, Vec3{0, -0.2f, -0.3f});
    Suspension& springs = addRide(root, 3.5f, sounds::truckEngine());
    springs.sway = 0.35f;
    springs.heave = 0.03f;
    springs.tempo = 1.6f;
    addGunTruck(springs.object());
    return man(springs.object(),
               {.rig = gunTruckRig, .addWeapon = addTwinGuns, .gun = {24, 7.5f, 60}, .arc = 360});
}

Object& buildHelicopterRig(Object& root) {
    root.add<BoxCollider>(Vec3{2.4f, 2.2f, 5}, Vec3{-1, 0, 0});
    Suspension& air = addRide(root, 4, sounds::rotor());
    air.sway = 0.9f;
    air.heave = 0.3f;
    air.tempo = 0.35f;
    // The quarter turn makes the doorway's forward point out of the helicopter's side. The cabin
    // and the gun are both built in this frame, so the 62 degrees of arc count from straight out
    // of the door.
    Object& doorway = air.object().addChild("Doorway", {}, euler(0, 90, 0));
    addCabin(doorway);
    return man(doorway, {.rig = doorGunRig,
                         .addWeapon = addDoorGun,
                         .gun = {20, 15, 150},
                         .arc = 62,
                         .dip = 22,
                         .down = 38,
                         .up = 40});
}

}  // namespace content
