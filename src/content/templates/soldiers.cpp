/*
 * Registers enemy soldiers as templates, one path for each kind of person. `buildSoldier` does the
 * work: it makes the model, adds what moves and animates it, and then passes an `EnemySoldier`
 * through helpers that fill in its hit boxes, weapon, voice and overhead marks. The `Person`
 * decides how these differ. `olderSoldier` is a plainer build beside this, with its own state
 * machine and behaviour and a single hit box.
 */
#include "content/templates/soldiers.h"

#include "content/models/effects/effects.h"
#include "content/models/people/person.h"
#include "content/models/people/soldier_clips.h"
#include "content/screens/kit/theme.h"
#include "content/sounds/voices.h"
#include "content/sounds/weapon_sounds.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/markers.h"
#include "content/templates/projectiles.h"
#include "engine/anim/animator.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/world_bar.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/enemies/part_detector.h"
#include "game/enemies/soldiers/enemy_animation_controller.h"
#include "game/enemies/soldiers/enemy_behavior.h"
#include "game/enemies/soldiers/enemy_soldier.h"
#include "game/enemies/soldiers/vx_ragdoll_controller.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float barHeight = 2.05f;

// The detectors of one soldier point to the same `EnemySoldier`, and the part's name tells a hit
// on the head from one on the body.
void addPart(Object& object, std::string name, EnemySoldier& soldier) {
    object.setLayer(layer::enemyPart);
    auto& part = object.add<PartDetector>();
    part.partName = std::move(name);
    part.enemyController = soldier;
}

void addHitBoxes(EnemySoldier& soldier, Object& head) {
    soldier.object().add<BoxCollider>(personBoxSize, personBoxCentre);
    addPart(soldier.object(), bodyPart::body, soldier);
    // The sphere is on the head's own object, so it follows the animation, while the body's box
    // stays with the root.
    head.add<SphereCollider>(personHeadRadius);
    addPart(head, bodyPart::head, soldier);
    // A hit's effect goes by the tag of the body that owns the collider, which is the bone's.
    head.tag = head.parent()->tag = tag::flesh;
}

AudioClip shotOf(Person person) {
    using sounds::Gun;
    switch (person) {
        case Person::heavy:
        case Person::colonel:
            return sounds::gun(Gun::machineGun).fire;
        case Person::marksman:
            return sounds::gun(Gun::sniperRifle).fire;
        case Person::rocketeer:
            return sounds::gun(Gun::rocketLauncher).fire;
        case Person::grenadier:
            return sounds::pullPin();
        // The rifleman and the poacher come here, as would a new person who has no case of his
        // own.
        default:
            return sounds::gun(Gun::enemyRifle).fire;
    }
}

void arm(EnemySoldier& soldier, Person person, Object& muzzle) {
    soldier.fireOrigin = muzzle;
    soldier.fireSound = shotOf(person);
    // A thrown grenade makes no flash, so the grenadier leaves before one is added.
    if (person == Person::grenadier) {
        soldier.bullet = enemyGrenade();
        return;
    }
    // For the rest `bullet` is left as it was, and just the flash is added, larger for the
    // rocketeer.
    if (person == Person::rocketeer) soldier.bullet = enemyRocket();
    soldier.muzzleFlash =
        effects::addMuzzleFlash(muzzle, {}, person == Person::rocketeer ? 1.4f : 0.8f);
}

void giveVoice(EnemySoldier& soldier, Person person) {
    const auto takeOf = [&](const std::vector<AudioClip>& takes) {
        // The remainder wraps the person's number into the list: with three takes, number 4 gets
        // take 1. The same person so has the same sound each time. The list must not be empty, as
        // that would divide by zero. The clip is returned by value and does not refer into
        // `takes`.
        return takes[static_cast<std::size_t>(person) % takes.size()];
    };
    soldier.hitSound = takeOf(sounds::soldierHurts());
    soldier.deadClips = sounds::soldierDeaths();
    // It is played as well as one of the cries, so it is the sound of the fall.
    soldier.deadSound = takeOf(sounds::knocks());
}

/// A skull in place of the pointer, over a long bar that shows how far the duel has come.
void markAsLeader(EnemySoldier& soldier) {
    soldier.barShowsShare = true;
    soldier.healthSlider->size *= Vec2{2.4f, 1.4f};
    auto& pointer = soldier.marker->require<WorldBar>();
    pointer.size *= 1.3f;
    // Track and bar get the same sprite, so the skull looks whole however far the bar is filled.
    pointer.track = pointer.bar = iconSprite("skull", theme::amber);
}

void buildSoldier(Object& root, Person person) {
    root.tag = tag::enemy;
    // The model comes first: the ragdoll needs its body, and the anchors it returns place the
    // head's hit box and the muzzle.
    const PersonAnchors anchors = addPersonModel(root, person);
    addPersonAnimator(root, person);
    addPersonRagdoll(root, layer::debris);
    root.add<VxRagdollController>();
    root.add<EnemyAnimationController>();
    root.add<PathFollower>().keepToGround = true;

    auto& soldier = root.add<EnemySoldier>();
    addHitBoxes(soldier, anchors.head);
    arm(soldier, person, anchors.muzzle);
    giveVoice(soldier, person);
    addEnemyOverhead(soldier, barHeight, Blip::soldier);
    // This alters the slider and the marker, so it has to come after the overhead marks are added.
    if (person == Person::colonel) markAsLeader(soldier);
}

void defineSoldier(std::string path, std::string name, Person person) {
    // `path` is moved away in this same call, so the lambda must not use it. It copies `name` and
    // `person`, which it needs after this function has returned.
    resources().define<Template>(std::move(path), [=] {
        return Template{name, [person](Object& root) { buildSoldier(root, person); }};
    });
}

}  // namespace

void defineSoldierResources() {
    defineSoldier("EnemyModels/1/1", "Rifleman", Person::rifleman);
    defineSoldier("EnemyModels/1/2", "Heavy", Person::heavy);
    defineSoldier("EnemyModels/1/3", "Marksman", Person::marksman);
    defineSoldier("EnemyModels/1/4", "Rocketeer", Person::rocketeer);
    defineSoldier("EnemyModels/1/5", "Grenadier", Person::grenadier);
    defineSoldier("EnemyModels/4/1", "Poacher", Person::poacher);
    defineSoldier("EnemyModels/5/2", "Varga", Person::colonel);
}

Template olderSoldier() {
    return {"OlderSoldier", [](Object& root) {
                addPersonModel(root, Person::rifleman);
                root.add<Animator>(human::olderSoldierMachine());
                root.setLayer(layer::enemyPart);
                root.add<BoxCollider>(personBoxSize, personBoxCentre);
                auto& follower = root.add<PathFollower>();
                // Unlike the soldiers above, he also sets off along his path as soon as he starts.
                follower.keepToGround = follower.moveOnStart = true;
                root.add<EnemyBehavior>();
            }};
}

}  // namespace content
