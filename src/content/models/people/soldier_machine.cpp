#include <array>

#include "content/models/people/soldier_clips.h"

namespace content::human {

using namespace engine;

namespace {

using Names = std::vector<std::string>;

constexpr std::array deaths{"Die1", "Die2", "Die3", "Die4"};

std::vector<Transition> bodyTransitions(Drill drill) {
    using when::off;
    using when::on;
    const Names alive{"Idle", "Walk", "Run", "Aim", "Hide", "Fire", "Reload"};
    // A throw is not cut short before the grenade has left the hand.
    const float fireCommitment = drill == Drill::grenades ? 0.7f : 0.3f;

    std::vector<Transition> transitions;
    for (const char* death : deaths) transitions.push_back({{}, death, {on(death)}, 0.1f});
    transitions.insert(transitions.end(),
                       {{alive, "Fire", {on("Fire")}, 0.1f},
                        {alive, "Reload", {on("Reload")}},
                        {alive, "Strike", {on("AttackP")}, 0.1f},
                        {alive, "Roll", {on("forwardRole")}, 0.1f},
                        {{"Idle", "Walk", "Run", "Aim", "Reload"}, "Hide", {on("canHide")}, 0.3f},
                        {{"Idle", "Walk", "Aim", "Reload"}, "Run", {on("canRun")}},
                        {{"Idle", "Aim"}, "Walk", {on("Walk")}, 0.25f},
                        {{"Hide"}, "Aim", {off("canHide")}, 0.3f},
                        {{"Run"}, "Aim", {off("canRun")}, 0.25f},
                        {{"Walk"}, "Aim", {off("Walk")}, 0.3f},
                        {{"Fire"}, "Run", {on("canRun")}, 0.15f, fireCommitment},
                        {{"Fire", "Reload", "Strike", "Roll"}, "Aim", {}, 0.15f, 1},
                        {{"Aim"}, "Idle", {}, 0.6f, 2}});
    return transitions;
}

StateMachinePtr makeMachine(Drill drill) {
    AnimatorLayer body{.transitions = bodyTransitions(drill)};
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

    StateMachine machine{.layers = {body, flinch}};
    for (const char* name : {"Walk", "canRun", "canHide"}) {
        machine.parameters.push_back({name, ParameterKind::boolean});
    }
    for (const char* name : {"Fire", "Hit", "Reload", "AttackP", "forwardRole"}) {
        machine.parameters.push_back({name, ParameterKind::trigger});
    }
    for (const char* name : deaths) machine.parameters.push_back({name, ParameterKind::trigger});
    return finishMachine(std::move(machine));
}

}  // namespace

StateMachinePtr soldierMachine(Drill drill) {
    static const std::array machines{makeMachine(Drill::rifle), makeMachine(Drill::launcher),
                                     makeMachine(Drill::grenades)};
    return machines[static_cast<std::size_t>(drill)];
}

}  // namespace content::human
