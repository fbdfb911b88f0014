/*
 * Builds the first-person body on one root: collider, movement and sounds sit on the root itself,
 * and a chain of child objects carries the cameras and the weapons. The body comes first, because
 * the finished eye, head and weapon root are handed back to its controller. The weapons come last,
 * since they need the root, the weapon camera, the firer and the kick together.
 */
#include "content/templates/rigs/kit_rig.h"

#include "content/sounds/voices.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/cameras.h"
#include "content/templates/rigs/kit_gait.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/impacts.h"
#include "content/templates/weapons/kit_weapons.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/player/kit_look.h"
#include "game/player/playercontroller.h"
#include "game/player/pushbodies.h"
#include "game/player/view_motion.h"
#include "game/weapons/raycastfire.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float standingHeight = 1.9f;
constexpr float eyeHeight = 1.75f;
// Both look components, on the root and on the eye, take this figure, so that aiming slows turning
// and tilting alike.
constexpr float aimedLook = 4.2f;  // Against 6 at the hip.

playercontroller& addBody(Object& root) {
    // The centre is half the height up, at 0.95 m, which puts the capsule's foot at the root's
    // origin, where the soles are.
    root.add<CharacterController>(0.4f, standingHeight, Vec3{0, standingHeight / 2, 0}).stepOffset =
        0.4f;
    root.add<playerrotate>().aimSens = aimedLook;
    root.add<pushbodies>();

    auto& body = root.add<playercontroller>();
    body.normalHeight = standingHeight;
    body.crouchHeight = 1.1f;
    // This equals the height at which `buildKitRig` places the eye, so the view starts where the
    // standing posture holds it.
    body.camerahighposition = eyeHeight;
    body.cameralowposition = 0.98f;
    // The gait machines derive their switch from walk to run from the same two constants. Speeds
    // set here by other numbers would leave the bob out of step with the movement.
    body.normalspeed = kitWalkSpeed;
    body.runspeed = kitRunSpeed;
    body.crouchspeed = 2;
    body.jumpHeight = 6.4f;
    body.jumpinterval = 0.2f;
    body.dampTime = 0.25f;
    body.mask = mask::solid;
    return body;
}

void addBodySounds(playercontroller& body) {
    body.myAudioSource = addSoundSource(body.object());
    body.myAudioSource->volume = 0.5f;
    body.myAudioSource2 = addSoundSource(body.object());
    body.myAudioSource2->volume = 0.6f;
    body.walkloop = sounds::walkLoop();
    body.runloop = sounds::runLoop();
    body.crouchloop = sounds::crouchLoop();
    body.climbloop = sounds::climbLoop();
    body.jumpclip = sounds::jump();
    body.landclip = sounds::land();
    body.hurtsounds = sounds::playerHurts();
}

raycastfire& addFirer(Object& camera) {
    auto& firer = camera.add<raycastfire>();
    firer.mask = mask::playerShots;
    firer.autoFire = true;  // The HUD's button turns it off as it starts.
    setImpacts(firer);
    return firer;
}

}  // namespace

// Each way in which the view moves has an object to itself:
// Eye (pitch, crouch) > Head (bob) > Shake > MainCamera (kick) > WeaponCamera > Sway > WeaponRoot.
Object& buildKitRig(Object& root) {
    playercontroller& body = addBody(root);
    addBodySounds(body);

    Object& eye = root.addChild("Eye", {0, eyeHeight, 0});
    eye.add<camerarotate>().aimSens = aimedLook;
    Object& head = eye.addChild("Head");
    // The machine moves the object that it runs on, so on "Eye" it would contend with the pitch
    // and the crouch.
    head.add<Animator>(headGait());
    Object& view = addFirstPersonCamera(head, {}, 65).object();
    ViewKick& kick = view.add<ViewKick>();
    Camera& weaponCamera = addWeaponCamera(view);

    Object& sway = weaponCamera.object().addChild("Sway");
    sway.add<WeaponSway>();
    Object& weaponRoot = sway.addChild("WeaponRoot");
    weaponRoot.add<Animator>(weaponGait());

    body.mycamera = eye;
    body.head = head;
    body.weaponroot = weaponRoot;
    addKitWeapons({.player = root,
                   .holder = weaponRoot,
                   .camera = weaponCamera,
                   .firer = addFirer(weaponCamera.object()),
                   .kick = kick});
    // The eye is above both cameras in the chain, so what is done to it reaches the main view and
    // the weapon view together.
    return eye;
}

}  // namespace content
