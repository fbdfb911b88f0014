/*
 * Drives clips from a state machine, layer by layer. The setters write to `values_`, one float for
 * each parameter. Each frame `animate` lets every layer take at most one transition on those
 * values, then fits clip speeds to the object's travel, and last has the mixer pose the tree.
 * `layers_` points into the mixer's states, so `setMachine` has to rebuild both together.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/platform/error.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// How far a gait may be slowed or hurried before it looks wrong.
constexpr float slowestPace = 0.5f;
constexpr float fastestPace = 2;

// Any other test is exact equality. That suits the floats in `values_`, as booleans and triggers
// are stored as 0 or 1 and integers as whole numbers.
bool holds(const Condition& condition, float value) {
    if (condition.test == Condition::Test::above) return value > condition.value;
    if (condition.test == Condition::Test::below) return value < condition.value;
    return value == condition.value;
}

}  // namespace

void Animator::setMachine(StateMachinePtr machine) {
    machine_ = std::move(machine);
    mixer_.clear();
    layers_.clear();
    // While this is empty, the next `animate` enters the first states, so their `onEnter` runs
    // there and not in this call.
    lastPosition_.reset();
    if (!machine_) return;

    values_.assign(machine_->parameters.size(), 0);
    for (const AnimatorLayer& layer : machine_->layers) {
        LayerRun run;
        for (const AnimatorState& state : layer.states) {
            ClipState* clip = state.clip ? &mixer_.add(state.name, state.clip) : nullptr;
            // Nulls are pushed too, which keeps `clips` indexed by state number.
            run.clips.push_back(clip);
            if (!clip) continue;
            clip->layer = static_cast<int>(layers_.size());
            clip->speed = state.speed;
            clip->blend = layer.blend;
            // With `once` the mixer would stop and rewind the clip at its end, losing the pose and
            // putting its normalised time back to 0. Held, it stays at 1, where an exit time of 1
            // can open.
            if (clip->wrap == Wrap::once) clip->wrap = Wrap::hold;
            if (!layer.mixWith.empty()) clip->mixWith(layer.mixWith);
        }
        layers_.push_back(std::move(run));
    }
}

std::size_t Animator::indexOf(std::string_view name, ParameterKind kind) const {
    if (!machine_) throw Error("{} has no state machine for \"{}\"", object().path(), name);
    const std::size_t index = machine_->parameterIndex(name);
    if (machine_->parameters[index].kind != kind) {
        throw Error("The parameter \"{}\" of {} is of another kind", name, object().path());
    }
    return index;
}

void Animator::setBool(std::string_view name, bool value) {
    values_[indexOf(name, ParameterKind::boolean)] = value;
}

void Animator::setTrigger(std::string_view name) {
    values_[indexOf(name, ParameterKind::trigger)] = 1;
}

void Animator::setInteger(std::string_view name, int value) {
    values_[indexOf(name, ParameterKind::integer)] = static_cast<float>(value);
}

void Animator::setFloat(std::string_view name, float value) {
    values_[indexOf(name, ParameterKind::number)] = value;
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float elapsed) {
    // With `dampTime` 0.1 and `elapsed` 0.02 the step is 0.02 / 0.12, a sixth of the way, so 0
    // moves to 0.5 on its way to 3. The share stays below 1 and cannot overshoot; without a damp
    // time the value is set at once.
    setFloat(name, lerp(getFloat(name), value, dampTime > 0 ? elapsed / (dampTime + elapsed) : 1));
}

bool Animator::getBool(std::string_view name) const {
    return values_[indexOf(name, ParameterKind::boolean)] != 0;
}

float Animator::getFloat(std::string_view name) const {
    return values_[indexOf(name, ParameterKind::number)];
}

const std::string& Animator::stateName(std::size_t layer) const {
    // Without a machine `layers_` is empty, so `at` throws before `machine_` is used.
    const std::size_t state = layers_.at(layer).state;
    return machine_->layers[layer].states[state].name;
}

void Animator::onDisable() {
    // If only this component was disabled, the object is still active, and the states and
    // parameters are kept for when it is enabled again.
    if (!object().active()) setMachine(machine_);
}

void Animator::animate(float elapsed) {
    if (!lastPosition_) {
        lastPosition_ = position();
        for (std::size_t layer = 0; layer < layers_.size(); ++layer) enter(layer, 0, 0);
    }
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) takeTransition(layer);
    keepPace(elapsed);
    mixer_.advance(object(), elapsed);
}

bool Animator::isOpen(const Transition& transition, const ClipState* current) const {
    // An exit time of 0.8 on a clip of 2 seconds keeps the transition shut until 1.6 seconds. A
    // state without a clip has no time to wait for, so its exit time is ignored. With no
    // conditions either, the transition is open at once.
    if (transition.exitTime && current && current->normalizedTime() < *transition.exitTime) {
        return false;
    }
    return std::ranges::all_of(transition.conditions, [this](const Condition& condition) {
        return holds(condition, values_[condition.parameterIndex]);
    });
}

void Animator::takeTransition(std::size_t layer) {
    const AnimatorLayer& plan = machine_->layers[layer];
    const LayerRun& run = layers_[layer];
    // The first open exit in the plan's order wins, and only its own triggers are reset. Layers
    // share `values_`, so a trigger used by layer 0 is already spent when layer 1 looks in the
    // same frame.
    for (const AnimatorLayer::Exit& exit : plan.exits[run.state]) {
        const Transition& transition = plan.transitions[exit.transition];
        if (!isOpen(transition, run.clips[run.state])) continue;
        for (const Condition& condition : transition.conditions) {
            const std::size_t index = condition.parameterIndex;
            if (machine_->parameters[index].kind == ParameterKind::trigger) values_[index] = 0;
        }
        return enter(layer, exit.target, transition.fade);
    }
}

void Animator::enter(std::size_t layer, std::size_t state, float fade) {
    LayerRun& run = layers_[layer];
    if (ClipState* next = run.clips[state]) {
        // A loop that is still fading out carries on, so that it does not jump.
        if (next->wrap != Wrap::loop || state == run.state) next->time = 0;
        mixer_.fadeTo(*next, fade);
    } else if (ClipState* previous = run.clips[run.state]) {
        // The new state has no clip. Fading the old one out gives its share back to the layers
        // below.
        mixer_.fadeOut(*previous, fade);
    }
    // The lines above still need the old state, while `onEnter` should find the new one in
    // `stateName`.
    run.state = state;
    if (const auto& onEnter = machine_->layers[layer].states[state].onEnter) onEnter(*this);
}

void Animator::keepPace(float elapsed) {
    if (elapsed <= 0 || !lastPosition_) return;
    const float travelSpeed = distance(position(), *lastPosition_) / elapsed;
    lastPosition_ = position();
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        const AnimatorState& state = machine_->layers[layer].states[layers_[layer].state];
        ClipState* clip = layers_[layer].clips[layers_[layer].state];
        if (state.groundSpeed <= 0 || !clip) continue;
        // At a `groundSpeed` of 2, travelling at 2.5 plays the clip at 1.25. Standing still gives
        // 0.5, not 0. This replaces the speed that `setMachine` took from the state.
        clip->speed = std::clamp(travelSpeed / state.groundSpeed, slowestPace, fastestPace);
    }
}

}  // namespace engine
