#pragma once

namespace game {

/// What a kill report is about.
enum class EnemyKillType {
    soldier = 0,
    tank = 1,     ///< Nothing reports it: tanks report as vehicles.
    vehicle = 2,  ///< Of any kind; counted in the helicopter slot.
    markedAnimal = 3,
    reserved = 4,
    specialObjective = 5,
    preyKilledByPlayer = 10,
    preyKilledByAnimal = 11,
};

/// Where the shot that made a kill struck.
enum class KillShot { body = 0, head = 1 };

}  // namespace game
