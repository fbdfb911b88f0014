#pragma once

namespace drive {

class Driver;

/// Taps and presses the back key at random for `seconds`, but never quits. It is an `Error` when
/// a balance goes below zero, when nothing can be touched for long, or when a run that began in
/// the menus finds no way back to the main menu, which it looks for twice a minute.
void runMonkey(Driver& driver, float seconds);

}  // namespace drive
