#pragma once

#include "content/models/animals/anatomy.h"
#include "engine/anim/state_machine.h"

namespace content::animals {

/// Metres a second that the gaits are made for. Feet hold the ground from half to twice that.
inline constexpr float walkPace = 1.3f;
inline constexpr float runPace = 7;

/// "Idle", "Graze", "Walk", "Run", "Attack", "Hit" and "Die".
std::vector<engine::ClipPtr> clipsOf(const Anatomy& body);

/// Plays those clips by the parameters of `AnimalAnimationController`, and by the bool "Moving":
/// an animal that gets nowhere does not tread the air.
engine::StateMachinePtr machineOf(const std::vector<engine::ClipPtr>& clips);

}  // namespace content::animals
