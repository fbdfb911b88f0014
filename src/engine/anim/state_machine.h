#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_mixer.h"

namespace engine {

class Animator;

enum class ParameterKind { boolean, trigger, integer, number };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind;
};

/// A test of one parameter, made by the functions of `when`.
struct Condition {
    enum class Test { equal, above, below };

    std::string parameter;
    Test test;
    float value;
    std::size_t parameterIndex = 0;  ///< Set by `finishMachine`.
};

namespace when {
/// A bool that is true, or a trigger, which the transition then uses up.
inline Condition on(std::string name) {
    return {std::move(name), Condition::Test::equal, 1};
}
inline Condition off(std::string name) {
    return {std::move(name), Condition::Test::equal, 0};
}
inline Condition equal(std::string name, int value) {
    return {std::move(name), Condition::Test::equal, static_cast<float>(value)};
}
inline Condition above(std::string name, float value) {
    return {std::move(name), Condition::Test::above, value};
}
inline Condition below(std::string name, float value) {
    return {std::move(name), Condition::Test::below, value};
}
}  // namespace when

struct AnimatorState {
    std::string name;
    ClipPtr clip;  ///< Null lets the layers below show. One that does not loop holds its end.
    float speed = 1;
    /// For a gait: the metres a second that its feet cover. It then keeps pace with the object.
    float groundSpeed = 0;
    std::function<void(Animator&)> onEnter;
};

struct Transition {
    /// The states that it leaves from; none means any state but `to`.
    std::vector<std::string> from;
    std::string to;
    std::vector<Condition> conditions;  ///< All must hold.
    float fade = 0.2f;                  ///< Seconds.
    std::optional<float> exitTime;      ///< Not before this share of the clip has played.
};

/// A layer is in one state at a time, at first its first. Of the transitions that are open, the
/// first listed is taken, and at most one a frame.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
    ClipBlend blend = ClipBlend::mix;
    std::string mixWith;  ///< Restricts it to this bone and all below.

    struct Exit {
        std::size_t transition;
        std::size_t target;
    };
    std::vector<std::vector<Exit>> exits;  ///< For each state; set by `finishMachine`.
};

struct StateMachine {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;  ///< Lowest first.

    /// An unknown name is an `Error`.
    std::size_t parameterIndex(std::string_view name) const;
};

using StateMachinePtr = std::shared_ptr<const StateMachine>;

/// Resolves the machine's names and shares it. An unknown state or parameter is an `Error`.
StateMachinePtr finishMachine(StateMachine machine);

}  // namespace engine
