/*
 * Builds the soldier's weapon models, as seen by the player and as carried in the hand, and
 * registers most of them under the weapon table's paths. A first-person model is a controller at
 * the eye with animated hands below it; its clips are taken from the hands' player, some of them
 * cut or frozen to suit. A third-person model is a plain mesh with a bullet origin and, if the
 * weapon has a muzzle, a flash and a light. Both list their renderers as the last step, once all
 * children exist.
 */
#include "content/templates/weapons/slot_weapons.h"

#include <algorithm>

#include "content/models/effects/effects.h"
#include "content/models/people/carried_weapons.h"
#include "content/models/weapons/weapon_models.h"
#include "content/models/weapons/weapon_names.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/sound_source.h"
#include "engine/anim/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"
#include "engine/scene/resources.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/shoulder_view.h"
#include "game/player/soldier/weapon_views.h"

namespace content {

using namespace engine;
using namespace game;
using weapons::Model;

namespace {

constexpr float grenadeInView = 0.2f;  // Seconds into the throw at which the hand holds it up.

// Collects the renderers present at the time of the call, so anything added to the object later is
// left out of the list.
void listRenderers(Object& root) {
    auto& setUp = root.add<SetUpRenderers>();
    for (MeshRenderer* renderer : root.getAllInChildren<MeshRenderer>(Search::all)) {
        setUp.renderers.emplace_back(renderer);
    }
}

/// The part of `source` from `from` to `to` seconds, played over `length` seconds.
ClipPtr excerpt(const Clip& source, float from, float to, float length) {
    constexpr int steps = 30;
    Clip clip{source.name, length};
    for (const Track& track : source.tracks) {
        const auto resample = [&]<class T>(const std::vector<Keyframe<T>>& keys) {
            std::vector<Keyframe<T>> taken;
            // A moving excerpt gets 31 evenly spaced keys, a still one just a single key. A
            // channel without keys stays empty, as there is nothing to sample.
            for (int i = 0; !keys.empty() && i <= (from == to ? 0 : steps); ++i) {
                const float share = static_cast<float>(i) / steps;
                // The same share is applied to both time spans. Taking 0.2 to 0.8 over 1.2
                // seconds, key 15 has a share of 0.5: it lies at 0.6 and holds the pose of 0.5.
                taken.push_back({share * length, sample(keys, lerp(from, to, share))});
            }
            return taken;
        };
        clip.tracks.push_back({track.bone, resample(track.position), resample(track.rotation),
                               resample(track.scale)});
    }
    return finishClip(std::move(clip));
}

ClipPtr stillOf(const Clip& source, float time) {
    // Equal ends make `excerpt` keep one pose, here in a clip one second long.
    return excerpt(source, time, time, 1);
}

/// The root stays at the eye, where the controller puts it; the model hangs below it.
weapons::ViewModel addHands(FPV_WeaponController& view, Model model) {
    constexpr Vec3 underTheEye{0.07f, -0.07f, 0.45f};
    weapons::ViewModel hands = weapons::addViewModel(view.object().addChild("Hands"), model);
    view.animation_WEAPON = hands.player;
    // Cancels the eye height, so that the hands hang from the eye and not from above it.
    view.normalOffset = {0, -FPV_WeaponController::eyeHeight, 0};
    view.lerp = 12;
    view.weaponMove_High = 0.016f;
    view.weaponMove_Speed_Run = 20;
    view.weaponMove_Speed_Walk = 12;
    // Nearer than the muzzle, which may be through a wall.
    view.bulletOrigin = view.object().addChild("BulletOrigin", underTheEye);
    return hands;
}

// The idle pose is the last moment of the draw clip, so the one runs into the other without a
// jump. The draw clip has to be set first, since the still is cut from it.
void takeDrawClips(FPV_WeaponController& view, ClipPlayer& player) {
    view.drawAnimation = player.state(weapons::clip::ready).clip();
    view.idleAnimation = stillOf(*view.drawAnimation, view.drawAnimation->length);
}

void fitKnife(FPV_WeaponController& view) {
    ClipPlayer& player = addHands(view, Model::knife).player;
    takeDrawClips(view, player);
    for (const char* strike : weapons::clip::strikes) {
        view.attackAnimations.push_back(player.state(strike).clip());
    }
}

// One throwing clip is split at `grenadeInView`: the part before it becomes the draw, the pose at
// that moment the idle, and the rest the attack, so all three join up.
void fitGrenade(FPV_WeaponController& view) {
    const Clip& lob =
        *addHands(view, Model::grenadeHand).player.state(weapons::clip::throwGrenade).clip();
    // Stretches the attack so that the hand lets go just when the controller throws. If the
    // release were at 0.6 and the delay 0.8, the factor would be 0.8 / (0.6 - 0.2) = 2. The
    // release has to lie after `grenadeInView`, or the factor has no meaning.
    const float slowness =
        PlayerControllerMain::throwDelay / (weapons::grenadeRelease - grenadeInView);
    view.drawAnimation = excerpt(lob, 0, grenadeInView, 0.4f);
    view.idleAnimation = stillOf(lob, grenadeInView);
    view.attackAnimations = {
        excerpt(lob, grenadeInView, lob.length, (lob.length - grenadeInView) * slowness)};
}

void fitGun(FPV_WeaponController& view, Model model, sounds::Gun sound) {
    const weapons::ViewModel hands = addHands(view, model);
    takeDrawClips(view, hands.player);
    view.attackAnimations = {hands.player.state(weapons::clip::fire).clip()};
    view.reloadAnimation = hands.player.state(weapons::clip::reload).clip();
    view.reloadSound = addSoundSource(view.object());
    view.reloadSound->clip = sounds::gun(sound).reload;
    view._muzzle = effects::addMuzzleFlash(hands.part(weapons::part::muzzle), {}, 0.15f);
    // The other guns keep the controller's own bullet name.
    if (model == Model::rocketLauncher) view.bulletName = poolName::playerRocket;

    auto& sights = hands.root.add<WeaponSights>();
    sights.hip = hands.poses.hip;
    // The HUD shows the sniper's scope.
    sights.aim = model == Model::sniperRifle ? hands.poses.lowered : hands.poses.aim;
}

// `fit` runs for each object made from the template, so it must not rely on being called once. The
// lambdas keep the bare `path` pointer, which therefore has to point to text that lasts as long as
// the resources.
void defineFirstPerson(const char* path, std::function<void(FPV_WeaponController&)> fit) {
    resources().define<Template>(path, [=] {
        return Template{path, [=](Object& root) {
                            fit(root.add<FPV_WeaponController>());
                            listRenderers(root);
                        }};
    });
}

void defineFirstPersonGun(const char* path, Model model, sounds::Gun sound) {
    defineFirstPerson(path, [=](FPV_WeaponController& view) { fitGun(view, model, sound); });
}

/// A weapon that has a muzzle flashes there.
Template thirdPerson(std::string name, const human::CarriedWeapon& weapon,
                     std::string bulletName = poolName::playerBullet) {
    // Mesh and muzzle are worked out once and captured, so objects from one template share the
    // mesh.
    return {std::move(name), [=, mesh = weapon.shape.mesh(), muzzle = weapon.muzzle](Object& root) {
                root.add<MeshRenderer>(mesh, Material{.gloss = weapons::gloss});
                auto& view = root.add<TPV_WeaponController>();
                view.bulletName = bulletName;
                // Half as far along z as the muzzle: with the muzzle at 0.6, bullets start at 0.3,
                // which keeps the origin closer to the body when the barrel pokes into something.
                view.bulletOrigin = root.addChild("BulletOrigin", muzzle * Vec3{1, 1, 0.5f});
                // A muzzle at zero stands for a weapon without one, such as the knife; such a view
                // has neither flash nor light.
                if (muzzle != Vec3{}) {
                    view._muzzle = effects::addMuzzleFlash(root, muzzle, 0.38f);
                    view.lightOnShot = root.addChild("Light", muzzle).add<PointLight>();
                    view.lightOnShot->range = 3;
                    view.lightOnShot->setEnabled(false);
                }
                listRenderers(root);
            }};
}

// Takes a function instead of a finished weapon, so the model is built when the resource's factory
// runs.
void defineThirdPerson(const char* path, std::function<human::CarriedWeapon()> make) {
    resources().define<Template>(path, [=] { return thirdPerson(path, make()); });
}

human::CarriedWeapon fromArmoury(Model model) {
    const weapons::BareWeapon& bare = weapons::bareWeapon(model);
    // The knife's muzzle is forced to zero, which `thirdPerson` reads as having none.
    return {bare.shape, model == Model::knife ? Vec3{} : bare.muzzle};
}

}  // namespace

void defineSlotWeapons() {
    using namespace weaponPath;
    using sounds::Gun;
    defineFirstPerson(knifeFPV, fitKnife);
    defineFirstPerson(grenadeFPV, fitGrenade);
    defineFirstPersonGun(glockFPV, Model::pistol, Gun::pistol);
    defineFirstPersonGun(m4FPV, Model::assaultRifle, Gun::carbine);
    // Shares the first-person model with the line above and differs in its sounds; the
    // third-person models of the two are different.
    defineFirstPersonGun(ak47FPV, Model::assaultRifle, Gun::battleRifle);
    defineFirstPersonGun(awpFPV, Model::sniperRifle, Gun::sniperRifle);
    defineFirstPersonGun(launcherFPV, Model::rocketLauncher, Gun::rocketLauncher);

    defineThirdPerson(knifeTPV, [] { return fromArmoury(Model::knife); });
    defineThirdPerson(glockTPV, [] { return fromArmoury(Model::pistol); });
    defineThirdPerson(m4TPV, human::carriedCarbine);
    defineThirdPerson(ak47TPV, [] { return fromArmoury(Model::assaultRifle); });
    defineThirdPerson(awpTPV, [] { return fromArmoury(Model::sniperRifle); });
}

// The template is built on the first call and kept; later calls return copies of it.
Template carriedLauncherModel() {
    static const Template model =
        thirdPerson("Launcher", human::carriedLauncher(), poolName::playerRocket);
    return model;
}

Template carriedGrenadeModel() {
    // Just the shape is given, so the muzzle keeps its default.
    static const Template model = thirdPerson("Grenade", {human::carriedGrenade().scaled(1.2f)});
    return model;
}

}  // namespace content
