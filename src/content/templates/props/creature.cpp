/*
 * Puts together a walking animal from a skinned scorpion model, an animation state machine, a
 * navigation agent, events timed to its clips and the script that is its mind. The mesh, the
 * machine and the carcass are made once for each call of creature() and captured, so the copies of
 * one template share them. The carcass is a template of its own, handed to the mind as the object
 * to spawn: loose pieces that clear themselves away after 8 seconds.
 */
#include "content/models/props/scorpion.h"
#include "content/sounds/voices.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/props/prop_parts.h"
#include "content/templates/props/props.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/world/animation_events.h"
#include "game/world/creeper.h"

namespace content::props {

using namespace engine;
using namespace game;

namespace {

StateMachinePtr moods() {
    using enum ParameterKind;
    const scorpion::Clips& clips = scorpion::clips();
    // The name comes from the behaviour that sits on Rest, so the condition for Threaten and the
    // parameter declared at the end cannot drift away from it.
    const char* idleId = RandomStateAnimationBehaviour::parameter;
    // One threshold serves both ways: a speed of 0.2 takes Rest or Threaten to Walk, and 0.05
    // takes Walk back to Rest.
    constexpr float stirring = 0.1f;
    // Flinch is left by its exitTime, not by gethit going off, while Attack goes back to Rest only
    // once attack is off. The states are named as text, so a renamed state must be renamed in the
    // transitions too.
    AnimatorLayer body{
        .states = {{.name = "Rest", .clip = clips.rest, .onEnter = RandomStateAnimationBehaviour{}},
                   {"Threaten", clips.threaten},
                   {.name = "Walk", .clip = clips.walk, .groundSpeed = scorpion::walkSpeed},
                   {"Attack", clips.attack},
                   {"Flinch", clips.flinch}},
        .transitions = {{{}, "Flinch", {when::on("gethit")}, 0.05f},
                        {.from = {"Flinch"}, .to = "Rest", .exitTime = 0.9f},
                        {{"Rest", "Threaten", "Walk"}, "Attack", {when::on("attack")}},
                        {{"Attack"}, "Rest", {when::off("attack")}},
                        {{"Rest", "Threaten"}, "Walk", {when::above("speed", stirring)}},
                        {{"Walk"}, "Rest", {when::below("speed", stirring)}},
                        {{"Rest"}, "Threaten", {when::equal(idleId, 1)}}}};
    // The parameters that the conditions above test are declared here with their types; a new
    // condition needs its parameter added to this list.
    return finishMachine(
        {{{"speed", number}, {"gethit", boolean}, {"attack", boolean}, {idleId, integer}},
         {std::move(body)}});
}

/// Each bone's part, loose.
Template carcass() {
    std::vector<MeshPtr> meshes;
    for (const Shape& part : scorpion::parts()) meshes.push_back(baked(part));
    return {"Carcass", [meshes](Object& root) {
                // The pieces share one origin, 5 cm up. makeDebris fits each collider to the
                // bounds of its own mesh, so the boxes lie where the parts do.
                for (const MeshPtr& mesh : meshes) {
                    makeDebris(root.addChild("Piece", {0, 0.05f, 0}), mesh, 1);
                }
                addWorldSound(root, sounds::animal(sounds::Animal::creeper).death);
                destroy(root, 8);
            }};
}

void addClipEvents(Object& root) {
    const scorpion::Clips& clips = scorpion::clips();
    // Each entry pairs a clip with times and event names. The sting takes its time from
    // scorpion::stingsAt, so it stays with the model if the clip is retimed.
    root.add<AnimationPrepare>().animationEvents = {
        {clips.walk, {{0.15f, "FootStep"}, {0.48f, "FootStep"}}},
        {clips.attack, {{scorpion::stingsAt, "Attack"}}}};

    auto& feet = root.add<AnimationEventReceiver>();
    feet.footStepsClips = sounds::footsteps();
    // The steps have a source on a child of their own, so their raised pitch and low volume leave
    // the source on the root alone.
    feet.footStepsSoundSource = addWorldSound(root.addChild("Feet"));
    feet.footStepsSoundSource->pitch = 1.6f;
    feet.footStepsSoundSource->volume = 0.4f;
}

}  // namespace

Template creature() {
    return {"Creature",
            [mesh = scorpion::mesh(), machine = moods(), remains = carcass()](Object& root) {
                addSkinnedModel(root, scorpion::skeleton(), mesh).contactShadow = 1.3f;
                root.add<Animator>(machine);
                root.add<NavAgent>();
                addWorldSound(root);
                addClipEvents(root);

                root.tag = tag::flesh;
                root.setLayer(layer::enemyPart);
                // Half of 1.3 about a centre at 0.8 puts the box between 0.15 and 1.45 m above the
                // ground.
                root.add<BoxCollider>(Vec3{1.2f, 1.3f, 2.2f}, Vec3{0, 0.8f, 0.1f});

                const sounds::AnimalSounds voice = sounds::animal(sounds::Animal::creeper);
                auto& mind = root.add<creeper>();
                mind.wanderRadius = 6;
                mind.wanderTimer = 6;
                // Walk's groundSpeed uses the same constant, which keeps the clip matched to the
                // pace. Running has no state of its own and shows the Walk clip at twice that
                // speed.
                mind.walkspeed = scorpion::walkSpeed;
                mind.runspeed = 2 * scorpion::walkSpeed;
                mind.viewdistance = 9;
                mind.attackdistance = 2.3f;
                mind.mask = mask::solid;
                mind.hurtSounds = voice.hurts;
                mind.spawnobject = remains;
            }};
}

}  // namespace content::props
