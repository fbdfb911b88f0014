#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/state_machine.h"

namespace engine {

/// Runs a state machine on the objects below it. A parameter that the machine lacks, or has with
/// another kind, is an `Error`. Deactivating the object starts the machine afresh.
class Animator : public Animated {
public:
    Animator() = default;
    explicit Animator(StateMachinePtr machine) { setMachine(std::move(machine)); }

    /// Starts in its first states, with every parameter at zero.
    void setMachine(StateMachinePtr machine);

    void setBool(std::string_view name, bool value);
    /// It stays set until a transition uses it.
    void setTrigger(std::string_view name);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    /// Eases towards `value`, as `elapsed` seconds do with the time constant `dampTime`.
    void setFloat(std::string_view name, float value, float dampTime, float elapsed);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;

    /// The state that a layer is in, or is fading to.
    const std::string& stateName(std::size_t layer = 0) const;

    void onDisable() override;

private:
    struct LayerRun {
        std::vector<ClipState*> clips;  ///< For each state; null for one without a clip.
        std::size_t state = 0;
    };

    void animate(float elapsed) override;
    std::size_t indexOf(std::string_view name, ParameterKind kind) const;
    bool isOpen(const Transition& transition, const ClipState* current) const;
    void takeTransition(std::size_t layer);
    void enter(std::size_t layer, std::size_t state, float fade);
    void keepPace(float elapsed);

    StateMachinePtr machine_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    std::optional<Vec3> lastPosition_;  ///< Empty until the machine has begun.
};

}  // namespace engine
