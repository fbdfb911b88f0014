/*
 * Builds the state machines that choose among the soldiers' clips. `makeMachine` turns each clip
 * into a state of the same name, puts the flinch on an additive layer above the body, takes the
 * body's transitions from `bodyTransitions` and declares the parameters they read. The older
 * soldier uses the same machine with other names for walking and firing, passed in as `Controls`.
 * Finished machines are made once and shared.
 */
#include <array>

#include "content/models/people/soldier_clips.h"

namespace content::human {

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// Each name serves as clip, state and trigger alike.
constexpr std::array deaths{"Die1", "Die2", "Die3", "Die4"};

/// The parameters in which the two kinds of soldier differ.
struct Controls {
    const char* walk = "Walk";
    AnimatorParameter fire{"Fire", ParameterKind::trigger};
};

std::vector<Transition> bodyTransitions(Drill drill, const Controls& controls) {
    using when::off;
    using when::on;
    // "Strike", "Roll" and the deaths are left out, so an order to fire, reload, strike or roll
    // does not interrupt them.
    const Names alive{"Idle", "Walk", "Run", "Aim", "Hide", "Fire", "Reload"};
    // A throw is not cut short before the grenade has left the hand.
    const float fireCommitment = drill == Drill::grenades ? 0.7f : 0.3f;

    Names mayFire = alive;
    // A bool that stays on would start the clip again in every frame.
    if (controls.fire.kind == ParameterKind::boolean) std::erase(mayFire, "Fire");

    std::vector<Transition> transitions;
    transitions.reserve(deaths.size());
    // No source is named, so a death can cut in anywhere, even during a strike.
    for (const char* death : deaths) transitions.push_back({{}, death, {on(death)}, 0.1f});
    // The number after the conditions is the blend time, and the last one, where given, is how
    // many lengths of the clip must have played. "Aim" lasts 2.5 seconds, so a soldier left alone
    // sinks back to "Idle" after two rounds, 5 seconds.
    transitions.insert(transitions.end(),
                       {{mayFire, "Fire", {on(controls.fire.name)}, 0.1f},
                        {alive, "Reload", {on("Reload")}},
                        {alive, "Strike", {on("AttackP")}, 0.1f},
                        {alive, "Roll", {on("forwardRole")}, 0.1f},
                        {{"Idle", "Walk", "Run", "Aim", "Reload"}, "Hide", {on("canHide")}, 0.3f},
                        {{"Idle", "Walk", "Aim", "Reload"}, "Run", {on("canRun")}},
                        {{"Idle", "Aim"}, "Walk", {on(controls.walk)}, 0.25f},
                        {{"Hide"}, "Aim", {off("canHide")}, 0.3f},
                        {{"Run"}, "Aim", {off("canRun")}, 0.25f},
                        {{"Walk"}, "Aim", {off(controls.walk)}, 0.3f},
                        {{"Fire"}, "Run", {on("canRun")}, 0.15f, fireCommitment},
                        {{"Fire", "Reload", "Strike", "Roll"}, "Aim", {}, 0.15f, 1},
                        {{"Aim"}, "Idle", {}, 0.6f, 2}});
    return transitions;
}

StateMachine makeMachine(Drill drill, const Controls& controls = {}) {
    AnimatorLayer body{.transitions = bodyTransitions(drill, controls)};
    // "Steady" has no clip and so adds nothing to the body. "Flinch" is among its own sources,
    // which lets a second hit start it afresh.
    AnimatorLayer flinch{.states = {{"Steady"}},
                         .transitions = {{{"Steady", "Flinch"}, "Flinch", {when::on("Hit")}, 0},
                                         {{"Flinch"}, "Steady", {}, 0, 1}},
                         .blend = ClipBlend::additive};
    for (const ClipPtr& clip : soldierClips(drill)) {
        AnimatorState state{clip->name, clip};
        if (clip->name == "Walk") state.groundSpeed = walkGait.speed;
        if (clip->name == "Run") state.groundSpeed = runGait.speed;
        (clip->name == "Flinch" ? flinch : body).states.push_back(std::move(state));
    }

    // Copies both layers, so their states have to be filled in before this.
    StateMachine machine{.layers = {body, flinch}};
    for (const char* name : {controls.walk, "canRun", "canHide"}) {
        machine.parameters.push_back({name, ParameterKind::boolean});
    }
    for (const char* name : {"Hit", "Reload", "AttackP", "forwardRole"}) {
        machine.parameters.push_back({name, ParameterKind::trigger});
    }
    for (const char* name : deaths) machine.parameters.push_back({name, ParameterKind::trigger});
    // Declared with its own kind, since it is a trigger for one soldier and a bool for the other.
    machine.parameters.push_back(controls.fire);
    return machine;
}

}  // namespace

StateMachinePtr soldierMachine(Drill drill) {
    // In the order of `Drill`, like the clips.
    static const std::array machines{finishMachine(makeMachine(Drill::rifle)),
                                     finishMachine(makeMachine(Drill::launcher)),
                                     finishMachine(makeMachine(Drill::grenades))};
    return machines[static_cast<std::size_t>(drill)];
}

StateMachinePtr olderSoldierMachine() {
    static const StateMachinePtr shared = [] {
        StateMachine machine =
            makeMachine(Drill::rifle, {"canWalk", {"canFire", ParameterKind::boolean}});
        machine.parameters.push_back({"canStand", ParameterKind::boolean});
        return finishMachine(std::move(machine));
    }();
    return shared;
}

}  // namespace content::human
