/*
 * Prepares a state machine for playing by checking its names and turning them into indices.
 * finishMachine takes the machine by value, fills in the exits of each layer and the parameter
 * index of each condition, and only then shares it as const, so later users need no name lookups
 * for these.
 */
#include "engine/anim/state_machine.h"

#include <algorithm>

#include "engine/platform/error.h"

namespace engine {
namespace {

// If two entries share a name, the first one is found.
template <class Named>
std::size_t indexByName(const std::vector<Named>& list, std::string_view name, const char* what) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw Error("The state machine has no {} \"{}\"", what, name);
    return static_cast<std::size_t>(found - list.begin());
}

// Walks the transitions in their listed order, so each state's exits keep that order and with it
// their priority.
void listExits(AnimatorLayer& layer) {
    layer.exits.assign(layer.states.size(), {});
    for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
        const Transition& transition = layer.transitions[i];
        const AnimatorLayer::Exit exit{i, indexByName(layer.states, transition.to, "state")};
        for (const std::string& from : transition.from) {
            layer.exits[indexByName(layer.states, from, "state")].push_back(exit);
        }
        if (!transition.from.empty()) continue;
        // With states A, B and C, a transition to B that names no origin becomes an exit of A and
        // C.
        for (std::size_t state = 0; state < layer.states.size(); ++state) {
            if (state != exit.target) layer.exits[state].push_back(exit);
        }
    }
}

}  // namespace

std::size_t StateMachine::parameterIndex(std::string_view name) const {
    return indexByName(parameters, name, "parameter");
}

StateMachinePtr finishMachine(StateMachine machine) {
    for (AnimatorLayer& layer : machine.layers) {
        if (layer.states.empty()) throw Error("A layer of the state machine has no states");
        listExits(layer);
        // Done in place, while the machine is still a private, mutable copy.
        for (Transition& transition : layer.transitions) {
            for (Condition& condition : transition.conditions) {
                condition.parameterIndex = machine.parameterIndex(condition.parameter);
            }
        }
    }
    return std::make_shared<const StateMachine>(std::move(machine));
}

}  // namespace engine
