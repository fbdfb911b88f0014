#pragma once

#include <vector>

#include "content/models/people/soldier_stances.h"
#include "engine/anim/state_machine.h"

namespace content::human {

/// "Idle", "Walk", "Run", "Aim", "Fire", "Hide", "Reload", "Strike", "Roll", "Die1" to "Die4", and
/// "Flinch", which is made to be added to the others. For `Drill::grenades`, "Fire" is a throw that
/// sends "ThrowGernade" as the hand opens.
const std::vector<engine::ClipPtr>& soldierClips(Drill drill);

/// Plays them by the bools "Walk", "canRun" and "canHide" and the triggers "Fire", "Hit", "Reload",
/// "AttackP", "forwardRole" and "Die1" to "Die4".
engine::StateMachinePtr soldierMachine(Drill drill);

/// The same for the older soldier, who has the bools "canWalk", "canFire" and "canStand" instead of
/// "Walk" and "Fire".
engine::StateMachinePtr olderSoldierMachine();

}  // namespace content::human
