#pragma once

namespace drive {

class Driver;

/// Walks the player about on foot for `seconds`, with the keys and the mouse, one way after another
/// and jumping now and then, in a level cleared of enemies. It is an `Error` when he falls below
/// the ground, leaves the fenced ground, or can no longer get away from where he is.
void roam(Driver& driver, float seconds);

}  // namespace drive
