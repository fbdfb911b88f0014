/*
 * Builds a soldier figure with two guns slung on his chest and a three-state animator for idling,
 * throwing and dying. The person model supplies the anchors: the guns hang from the body, and the
 * muzzle anchor is where a thrown dud starts. One animator is shared by the handler that the
 * caller gets back and by the end-sequence controller, so both drive the same body. The duds are
 * mere debris that removes itself.
 */
#include "content/templates/two_gun_soldier.h"

#include <algorithm>

#include "content/models/people/person.h"
#include "content/models/people/soldier_clips.h"
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/weapon_models.h"
#include "content/templates/props/prop_parts.h"
#include "engine/anim/clip.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/cut_scene.h"
#include "game/weapons/projectiles/gernade_throw.h"

namespace content {

using namespace engine;

namespace {

// `name` must belong to the grenade drill's clips, because the search result is dereferenced
// without a test for the end.
ClipPtr grenadierClip(std::string_view name) {
    const std::vector<ClipPtr>& clips = human::soldierClips(human::Drill::grenades);
    return *std::ranges::find(clips, name, &Clip::name);
}

// A throw can start only from Idle and goes back there when its clip has played through. Nothing
// leads out of Dead, so a soldier who has fallen stays down.
StateMachinePtr throwingMachine() {
    const AnimatorLayer body{
        .states = {{"Idle", grenadierClip("Idle")},
                   {"Throw", grenadierClip("Fire")},
                   {"Dead", grenadierClip("Die1")}},
        .transitions = {{.to = "Dead", .conditions = {when::on("Die")}},
                        {.from = {"Idle"}, .to = "Throw", .conditions = {when::on("Gernade")}},
                        {.from = {"Throw"}, .to = "Idle", .exitTime = 1}}};
    return finishMachine(
        {.parameters = {{"Gernade", ParameterKind::trigger}, {"Die", ParameterKind::boolean}},
         .layers = {body}});
}

Object& slingAcross(Object& chest, const char* name, weapons::Model model) {
    Object& gun = chest.addChild(name, {0.1f, -0.1f, 0.22f}, euler(-35, -90, 0));
    gun.add<MeshRenderer>(weapons::bareWeapon(model).shape.mesh());
    return gun;
}

Template dudGrenade() {
    return {"Dud", [mesh = weapons::grenade().mesh()](Object& root) {
                // The velocity is turned by the root's rotation, so the dud flies 3 up and 3 ahead
                // of whoever threw it, not along the world's z axis.
                props::makeDebris(root, mesh, 0.4f).setVelocity(root.rotation() * Vec3{0, 3, 3});
                destroy(root, 4);
            }};
}

void addThrow(Object& root, Object& hand) {
    auto& thrower = root.add<game::GernadeThrow>();
    thrower.Gernade = dudGrenade();
    thrower.origin = hand;
}

}  // namespace

game::PlayerAnimationHandler& addTwoGunSoldier(Object& root) {
    const PersonAnchors anchors = addPersonModel(root, Person::grenadier);
    Object& chest = anchors.body;
    addThrow(root, anchors.muzzle);
    auto& soldier = root.add<game::PlayerAnimationHandler>();
    soldier.animator = root.add<Animator>(throwingMachine());
    soldier.guns = {slingAcross(chest, "SlungRifle", weapons::Model::assaultRifle),
                    slingAcross(chest, "SlungShotgun", weapons::Model::shotgun)};
    // Only the rifle, first in the list, shows at the start; both guns hang in nearly the same
    // place.
    soldier.guns.back()->setActive(false);
    root.add<game::EndSequenceAnimationController>().playerAnimator = soldier.animator;
    return soldier;
}

}  // namespace content
