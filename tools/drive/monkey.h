#pragma once

namespace drive {

class Driver;

/// Taps, presses keys and fights at random for `seconds`, but never quits. It is an `Error` when a
/// balance goes below zero, when nothing can be touched for long, when time stands still with
/// nothing on the screen to explain it, or when there is no way back to the main menu. A run that
/// begins in the menus looks for that twice a minute, and one that begins in a level at its end.
void runMonkey(Driver& driver, float seconds);

}  // namespace drive
