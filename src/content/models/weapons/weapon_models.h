#pragma once

#include <string_view>

#include "engine/mesh/shape.h"

namespace engine {
class ClipPlayer;
class Object;
}  // namespace engine

namespace content::weapons {

/// Everything that is held in first person. A weapon's value is its gun id.
enum class Model {
    pistol,
    assaultRifle,
    sniperRifle,
    slugger,
    rocketLauncher,
    shotgun,
    revolver,
    twinPistols,
    remoteBomb,
    machineGun,
    minigun,
    blaster,
    thumper,
    pulser,
    crossbow,
    bow,
    flamethrower,
    molotov,
    shield,
    knife,
    baseballBat,
    flashlight,
    chainsaw,
    grenadeHand,
    meleeHand,
};
inline constexpr int weaponCount = static_cast<int>(Model::grenadeHand);
/// The guns before it are sold in the store, each as data/guns.json has it.
inline constexpr int storeGunCount = static_cast<int>(Model::flamethrower);
inline constexpr int modelCount = static_cast<int>(Model::meleeHand) + 1;

/// The weapon camera's fields of view, in degrees, for which the models are posed.
inline constexpr float hipFieldOfView = 32;
inline constexpr float aimedFieldOfView = 20;
/// Metres. The weapon camera's near plane must be no further off than this.
inline constexpr float nearClip = 0.05f;
inline constexpr float gloss = 0.3f;  ///< For the material of any of these shapes.

/// Seconds into the hands' clips at which the grenade leaves and the blade lands.
inline constexpr float grenadeRelease = 0.5f;
inline constexpr float meleeImpact = 0.2f;

/// A weapon without hands, at its true size. Its origin is in the right fist and it points along z.
struct BareWeapon {
    engine::Shape shape;
    engine::Vec3 foreGrip;  ///< Where the left fist goes.
    engine::Vec3 sight;     ///< The rear sight; the line of sight runs from it along z.
    engine::Vec3 muzzle;
};

const BareWeapon& bareWeapon(Model model);

/// Local positions of a view model's root below the weapon camera. It is unturned but for the run.
struct ViewPoses {
    engine::Vec3 hip, aim, run, lowered;
    engine::Vec2 runTilt;  ///< Degrees about x and y.
};

/// What `addViewModel` made. Clips and parts have the names of `weapon_names.h`.
struct ViewModel {
    engine::Object& root;
    engine::ClipPlayer& player;  ///< On the root. Its clips never move the root itself.
    ViewPoses poses;

    /// An `Error` if the weapon has no such part.
    engine::Object& part(std::string_view name) const;
};

/// Gives `root` the weapon, the hands and the clips, all on `root`'s layer, and puts it at the hip.
/// A part is hidden by deactivating it. Anchors look along the barrel.
ViewModel addViewModel(engine::Object& root, Model model);

}  // namespace content::weapons
