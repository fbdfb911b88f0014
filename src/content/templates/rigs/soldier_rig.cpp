/*
 * Builds the weapon-slot soldier in two forms around one core. `addSoldier` gives a root its
 * capsule, rigid body, look and controller, then the visible figure with its clips and weapon
 * slots; `addView` adds the cameras for first and third person. The free soldier keeps a dynamic
 * body, with a path follower in reserve. The one who goes from cover to cover is kinematic, and
 * his view hangs from a movable root so that it can sink as he crouches.
 */
#include "content/templates/rigs/soldier_rig.h"

#include "content/models/commando/commando_clips.h"
#include "content/models/commando/commando_model.h"
#include "content/models/effects/effects.h"
#include "content/sounds/weapon_sounds.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/cameras.h"
#include "content/templates/projectiles.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/slot_weapons.h"
#include "engine/anim/clip_player.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/camera_shake.h"
#include "game/player/mouse_looking.h"
#include "game/player/soldier/cover_posture.h"
#include "game/player/soldier/cover_supplies.h"
#include "game/player/soldier/payer_camera.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/player_event_listener.h"
#include "game/player/soldier/player_movement_controller.h"
#include "game/player/soldier/shoulder_view.h"
#include "game/player/soldier/smooth_follow2.h"
#include "game/player/soldier/weapon_views.h"
#include "game/weapons/projectiles/hit_effects.h"
#include "game/weapons/projectiles/raycast_bullet_handler.h"

namespace content {

using namespace engine;
using namespace game;
using commando::Hold;

namespace {

constexpr float bodyHeight = 1.85f;
constexpr Vec3 neckPlace{0, -0.02f, 0};  // From the root.

// Indexed by slot, in step with `slotWeapons` and the attack sounds below. The carbine and the
// battle rifle share one hold, hence the repeated entry.
constexpr std::array<Hold, slotCount> holds{Hold::knife,   Hold::pistol,      Hold::rifle,
                                            Hold::rifle,   Hold::sniperRifle, Hold::grenade,
                                            Hold::launcher};

void giveLegClips(PlayerControllerMain& soldier) {
    using enum MotionDirection;
    // The order has to match that of `legs.runs`, since one index reads both: `runs[2]` goes with
    // `RIGHT`.
    constexpr std::array clockwise{FWD,  FWD_RIGHT, RIGHT, BACK_RIGHT,
                                   BACK, BACK_LEFT, LEFT,  FWD_LEFT};
    const commando::LegClips& legs = commando::legClips();
    // This assignment discards what the list held, so it comes before the loop. The result is nine
    // entries: one idle and eight runs.
    soldier.motionData = {{IDLE, MoveState::IDLE, legs.idle}};
    for (std::size_t i = 0; i < clockwise.size(); ++i) {
        soldier.motionData.push_back({clockwise[i], MoveState::RUN, legs.runs[i]});
    }
}

void giveArmClips(PlayerControllerMain& soldier) {
    using enum UpperAnimations::BlendAnimStateType;
    // The attack and the reload name the chest as their bone, so that they can play over legs that
    // go on running. `upperBody` must be set before this is called.
    const std::vector bones{soldier.upperBody->name};
    for (int slot = 0; slot < slotCount; ++slot) {
        const commando::ArmClips& arms = commando::armClips(holds[slot]);
        const auto [type, id] = slotWeapons[slot];
        soldier.upperAnimations.upperBodyMains.push_back(
            {.weaponID = id,
             .weaponSlot = type,
             .motions = {{arms.idle, MoveState::IDLE}, {arms.run, MoveState::RUN}}});
        soldier.upperAnimations.upperBodyBlend.push_back(
            {.weaponID = id,
             .weaponSlot = type,
             .motions = {{ATTACK, arms.attack, arms.attackBlend, 1, bones},
                         {RELOAD, arms.reload, ClipBlend::mix, 1, bones}}});
    }
}

void fitSlots(PlayerControllerMain& soldier, const commando::Figure& figure) {
    using sounds::gun, sounds::Gun;
    const std::array<AudioClip, slotCount> attackSounds{
        sounds::knifeSlash(),         gun(Gun::pistol).fire,      gun(Gun::carbine).fire,
        gun(Gun::battleRifle).fire,   gun(Gun::sniperRifle).fire, sounds::pullPin(),
        gun(Gun::rocketLauncher).fire};
    for (int i = 0; i < slotCount; ++i) {
        // A slot starts with the hand and the pack as its two places. The assignment replaces the
        // whole slot, so the exceptions after the loop would be lost if they came before it.
        soldier.wSlots[i] = {.wBone = figure.hand,
                             .bBone = figure.pack,
                             .attackSound = attackSounds[i],
                             .walkSound = sounds::footsteps().front()};
    }
    soldier.wSlots[glockSlot].bBone = figure.thigh;
    soldier.wSlots[m4Slot].bBone = figure.back;
    soldier.wSlots[grenadeSlot].ownModel_TPV = carriedGrenadeModel();
    soldier.wSlots[launcherSlot].ownModel_TPV = carriedLauncherModel();
}

void addBody(PlayerControllerMain& soldier) {
    // The root is at the eye, so the model goes down by 1.7 m to put its feet on the ground.
    Object& model = soldier.object().addChild("Body", {0, -soldierRigHeight, 0});
    const commando::Figure figure = commando::addFigure(model);
    // The renderers are gathered here once, after the figure is made. One that is added to the
    // model later is not in this list.
    soldier.object().add<SetUpRenderers>().renderers = {model.getInChildren<MeshRenderer>()};
    soldier._anim = model.add<ClipPlayer>();
    // The clips and the slots below read this or the figure, so the three calls come last.
    soldier.upperBody = figure.chest;
    soldier.bodyLookSegments = {figure.chest};
    giveLegClips(soldier);
    giveArmClips(soldier);
    fitSlots(soldier, figure);
}

/// Hands the player's setting to the body's look, which goes only by a factor of its own.
class StoredSensitivity final : public Component, public SensitivityFollower {
public:
    // Enabling the rig reads the setting afresh, so a change made while another rig was in use is
    // picked up. The factor is stored first and then applied by the look's own method.
    void onEnable() override { setSettingsSensitivity(); }
    void setSettingsSensitivity() override {
        auto& look = object().require<MouseLookingTPS>();
        look.settingsSensitivity = Constants::getSensitivity();
        look.setSettingsSensitivity();
    }
};

MouseLookingTPS& addLook(Object& root) {
    auto& look = root.add<MouseLookingTPS>();
    look.Operate = true;
    look.keepsItsFinger = true;
    look.root = root;
    look.SpineBone = root.addChild("LookTilt");  // So that the root itself stays upright.
    look.mouseDir = -1;                          // The soldier's look angle grows downwards.
    look.sensitivityX = 3.4f;
    look.minimumY = -75;
    look.maximumY = 75;
    // It requires the `MouseLookingTPS` on the same object, so it is added after it.
    root.add<StoredSensitivity>();
    return look;
}

/// It begins in first person, since a level begins with a swap.
Object& addView(Object& root, Object& neck) {
    Object& view = root.addChild("MainCamera");
    addMainCamera(view).fieldOfView = 58;

    auto& camera = view.add<PayerCamera>();
    camera.FPV_RenderLayers = mask::firstPersonView;
    camera.TPV_RenderLayers = mask::thirdPersonView;
    camera.FPV_WeaponCamera_RenderLayers = mask::weaponView;
    camera.weaponRenderCamera = addWeaponCamera(view);
    camera.weaponRenderCamera->object().add<CameraShake>();
    view.add<ShoulderView>().neck = neck;

    // It does not lag, or the cross-hair would trail the mouse.
    auto& follower = view.add<SmoothFollow2>();
    follower.target = root.addChild("ViewPivot");
    follower.height = 0;
    follower.damping = 1000;
    follower.smoothRotation = false;
    // Off at first, as the view begins in first person. The camera gets a reference to it below
    // for use in third person.
    follower.setEnabled(false);
    camera.smoothFollow = follower;
    return view;
}

Template sniperImpact() {
    return {"SniperImpact", [](Object& root) {
                effects::addImpact(root, effects::Surface::sand, effects::Mark::none);
                // The effect removes itself, or the marks of a long fight would pile up in the
                // scene.
                destroy(root, 2);
            }};
}

Rigidbody& addSoldier(Object& root) {
    // Measured from the eye, the centre is at 1.85 / 2 - 1.7 = -0.775 m. The capsule so reaches
    // from the ground, at -1.7 m, to 0.15 m above the eye. Without friction he slides along walls
    // and does not stick to them.
    root.add<CapsuleCollider>(0.38f, bodyHeight, Vec3{0, bodyHeight / 2 - soldierRigHeight, 0})
        .friction = 0;
    auto& body = root.add<Rigidbody>(85);
    // Without this a collision could tip the capsule over, and the view with it.
    body.freezeRotation = true;
    body.swept = false;
    root.add<RaycastBulletHandler>().bulletHitEffect = sniperImpact();

    MouseLookingTPS& look = addLook(root);
    auto& soldier = root.add<PlayerControllerMain>();
    soldier.MouseLook = look;
    soldier.weaponAudioSourse = addSoundSource(root);
    soldier.gernadeObj = playerGrenade();
    addBody(soldier);
    return body;
}

}  // namespace

Object& buildSoldierRig(Object& root) {
    addSoldier(root);
    auto& follower = root.add<PathFollower>();
    follower.speed = PlayerControllerMain::runningSpeed;
    // The follower is ready at his running speed but switched off, so that it does not pull
    // against the player's own steering. The event listener holds the reference to it.
    follower.setEnabled(false);
    root.add<PlayerEventListener>().hMove = follower;
    return addView(root, root.addChild("Neck", neckPlace));
}

Object& buildCoverRig(Object& root) {
    constexpr float crouchDrop =
        0.32f;  // Metres by which the view sinks: it still clears sandbags.
    // Physics must not push this body, which is moved from cover to cover by script.
    addSoldier(root).setKinematic(true);
    root.add<NavAgent>().setEnabled(false);
    auto& cover = root.add<PlayerMovementController>();
    cover.delay = 0.9f;
    cover.speed = 2.2f;
    root.add<CoverSupplies>();
    root.add<CoverPosture>().crouchClip = commando::legClips().crouch;

    const Vec3 standing = PlayerMovementController::crouchedRoot + axis::up * crouchDrop;
    cover.fpsRoot = root.addChild("ViewRoot", standing);
    // Subtracting `standing` cancels the offset of "ViewRoot", so the neck stands at -0.02 m from
    // the root, as in the other rig. When "ViewRoot" moves to `crouchedRoot`, the neck sinks by
    // 0.32 m with it, to -0.34 m.
    return addView(root, cover.fpsRoot->addChild("Neck", neckPlace - standing));
}

}  // namespace content
