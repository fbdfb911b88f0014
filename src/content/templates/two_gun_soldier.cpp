#include "content/templates/two_gun_soldier.h"

#include <algorithm>

#include "content/models/people/person.h"
#include "content/models/people/soldier_clips.h"
#include "content/models/weapons/weapon_models.h"
#include "engine/anim/clip.h"
#include "engine/render/mesh_renderer.h"

namespace content {

using namespace engine;

namespace {

ClipPtr grenadierClip(std::string_view name) {
    const std::vector<ClipPtr>& clips = human::soldierClips(human::Drill::grenades);
    return *std::ranges::find(clips, name, &Clip::name);
}

StateMachinePtr throwingMachine() {
    const AnimatorLayer body{
        .states = {{"Idle", grenadierClip("Idle")}, {"Throw", grenadierClip("Fire")}},
        .transitions = {{.from = {"Idle"}, .to = "Throw", .conditions = {when::on("Gernade")}},
                        {.from = {"Throw"}, .to = "Idle", .exitTime = 1}}};
    return finishMachine({.parameters = {{"Gernade", ParameterKind::trigger}}, .layers = {body}});
}

Object& slingAcross(Object& chest, const char* name, weapons::Model model) {
    Object& gun = chest.addChild(name, {0.1f, -0.1f, 0.22f}, euler(-35, -90, 0));
    gun.add<MeshRenderer>(weapons::bareWeapon(model).shape.mesh());
    return gun;
}

}  // namespace

game::PlayerAnimationHandler& addTwoGunSoldier(Object& root) {
    Object& chest = addPersonModel(root, Person::grenadier).body;
    auto& soldier = root.add<game::PlayerAnimationHandler>();
    soldier.animator = root.add<Animator>(throwingMachine());
    soldier.guns = {slingAcross(chest, "SlungRifle", weapons::Model::assaultRifle),
                    slingAcross(chest, "SlungShotgun", weapons::Model::shotgun)};
    soldier.guns.back()->setActive(false);
    return soldier;
}

}  // namespace content
