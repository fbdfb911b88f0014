/*
 * Turns a weapon model into a working weapon by connecting its script to the rig, the sounds and
 * the effects. `held` and `firearm` in the header add the script and call `wire`, and for firearms
 * `arm` as well; the other methods attach objects to named parts of the model. Values set here are
 * defaults that the caller may overwrite afterwards. Outlets link the weapon camera's picture to
 * the main camera's, so that projectiles appear to come from the drawn muzzle.
 */
#include "content/templates/weapons/weapon_bench.h"

#include "content/models/effects/effects.h"
#include "content/models/effects/particles.h"
#include "content/models/weapons/weapon_names.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/ordnance.h"
#include "engine/render/camera.h"
#include "engine/render/point_light.h"
#include "game/core/layers.h"
#include "game/player/view_motion.h"
#include "game/weapons/raycastfire.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// Weapon and scenery are drawn by different cameras, so the muzzle's true position is not where
// the player sees it in the scene. Late in each frame this finds the anchor's place on the weapon
// camera's picture and moves its object to the same place in the main view.
class Outlet final : public Component {
public:
    Outlet(Object& anchor, Camera& weaponCamera, float depth)
        : anchor_(anchor), weaponCamera_(weaponCamera), depth_(depth) {}

    void onLateFrame() override {
        constexpr float convergence = 30;  // Metres ahead, where its line meets the view's.
        const Camera* view = Camera::main();
        // Without a main camera the object stays where it last was.
        if (!view) return;
        const Vec2 seen{weaponCamera_->worldToViewport(anchor_->position())};
        // Clamped to the middle of the picture: an anchor seen at 0.95 counts as 0.8, so a weapon
        // swung aside does not launch from the edge of the view or beyond it.
        object().setPosition(view->viewportToWorld({glm::clamp(seen, 0.2f, 0.8f), depth_}));
        // Follows the move, as the direction depends on the new position. A shot starts off centre
        // and meets the middle of the view 30 metres ahead.
        object().lookAt(view->position() + view->forward() * convergence);
    }

private:
    Ref<Object> anchor_;
    Ref<Camera> weaponCamera_;
    float depth_;
};

}  // namespace

void WeaponBench::wire(HeldWeapon& weapon) const {
    weapon.player = mount.player;
    weapon.weaponcamera = mount.camera;
    weapon.rayfirer = mount.firer.object();
    weapon.grenadethrower = grenadeHand;
    weapon.meleeweapon = meleeHand;
    weapon.myAudioSource = addSoundSource(model.root);
    // A second source on the same object, so settings for the fire sound, such as looping, leave
    // the other sounds alone.
    weapon.fireAudioSource = addSoundSource(model.root);

    const weapons::ViewPoses& poses = model.poses;
    weapon.normalposition = poses.hip;
    weapon.aimposition = poses.aim;
    weapon.runposition = poses.run;
    weapon.retractPos = poses.lowered;
    weapon.runXrotation = poses.runTilt.x;
    weapon.runYrotation = poses.runTilt.y;
    weapon.weaponnormalFOV = weapons::hipFieldOfView;
    weapon.weaponaimFOV = weapons::aimedFieldOfView;
    weapon.speed = 1.4f;
}

void WeaponBench::arm(Firearm& gun, sounds::Gun voice, Report report) const {
    const sounds::GunSounds set = sounds::gun(voice);
    gun.fireSound = set.fire;
    gun.reloadSound = set.reload;
    gun.readySound = set.ready;
    gun.emptySound = set.empty;
    // Connected before the return below, so a weapon without flash still kicks. `report` is
    // copied, since the parameter is gone by the time a shot is fired.
    gun.fired.connect(mount.kick, [&view = mount.kick, report] { view.kick(report.kick); });
    if (report.flash == 0) return;
    gun.muzzle = addFlash(weapons::part::muzzle, report.flash);
    gun.muzzlesmoke = addSmoke(weapons::part::muzzle);
}

void WeaponBench::eject(Firearm& gun, const Shape& spent) const {
    // One template per gun, made here, so that shots need not build the mesh again.
    gun.shell = spentCase(spent);
    gun.shellPos = addPort(weapons::part::shellPort);
}

Object& WeaponBench::addPort(std::string_view anchor) const {
    // Turned so that cases fly a little forwards, and not past the eye.
    return model.part(anchor).addChild("Throw", {}, euler(0, -35, -20));
}

Object& WeaponBench::addOutlet(std::string_view anchor, float depth) const {
    Object& outlet = model.root.addChild("Outlet");
    // Puts the outlet with the scenery and not with the weapon, although it is a child of the
    // weapon's model.
    outlet.setLayer(layer::scenery);
    outlet.add<Outlet>(model.part(anchor), mount.camera, depth);
    return outlet;
}

Object& WeaponBench::addFlash(std::string_view anchor, float size) const {
    Object& flash = model.part(anchor).addChild("Flash");
    flash.setActive(false);
    flash.setLayer(layer::firstPerson);
    // The effect is switched on for good inside a hidden parent, so that switching the parent
    // shows flame and light together.
    effects::addMuzzleFlash(flash, {}, size).setActive(true);
    auto& light = flash.add<PointLight>();
    light.intensity = 0.7f;
    light.range = 4;
    return flash;
}

Object& WeaponBench::addSmoke(std::string_view anchor) const {
    Object& smoke =
        effects::addForward(model.part(anchor), "Smoke", effects::muzzleSmoke()).object();
    smoke.setLayer(layer::firstPerson);
    return smoke;
}

}  // namespace content
