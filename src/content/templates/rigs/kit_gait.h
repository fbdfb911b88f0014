#pragma once

#include "engine/anim/state_machine.h"

// How the view and the weapon move with the kit body's steps. Both machines take "grounded",
// "speed" and "jump", and move the object that they run on.
namespace content {

inline constexpr float kitWalkSpeed = 4;  ///< Metres a second.
inline constexpr float kitRunSpeed = 7.2f;

engine::StateMachinePtr headGait();
engine::StateMachinePtr weaponGait();

}  // namespace content
