#pragma once

/// The names under which on-screen controls reach the kit body and its weapons.
namespace game::control {

inline constexpr char fire[] = "Fire1";
inline constexpr char run[] = "Fire2";
inline constexpr char aim[] = "Aim";
inline constexpr char reload[] = "Reload";
inline constexpr char throwGrenade[] = "ThrowGrenade";
inline constexpr char melee[] = "Melee";
inline constexpr char cycleWeapons[] = "CycleWeapons";  ///< As an axis, below 0 is backwards.
inline constexpr char jump[] = "Jump";
inline constexpr char crouch[] = "Crouch";
inline constexpr char action[] = "Action";

inline constexpr char horizontal[] = "Horizontal";
inline constexpr char vertical[] = "Vertical";
/// These two are rates: the view turns by them times the length of the frame.
inline constexpr char lookX[] = "Mouse X1";
inline constexpr char lookY[] = "Mouse Y1";

/// True while the button is held, or its axis is above 0.1.
bool pulled(const char* name);

}  // namespace game::control
