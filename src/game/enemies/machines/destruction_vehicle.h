#pragma once

#include "engine/nav/path_follower.h"
#include "game/enemies/machines/armed_machine.h"

namespace game {

/// An enemy tank, helicopter or armoured car. It drives to a stop point, turns on the player and
/// fires its machine gun, through the `TankWeaponController` beside it.
class DestructionVehicle : public ArmedMachine {
public:
    enum class enemyType { tank = 0, heli = 1, humvee = 2 };

    static constexpr float fireRange = 220;   ///< Metres.
    static constexpr float wreckTime = 5.3f;  ///< Seconds from its death to its removal.

    std::vector<int> stopPoint{2, 4};  ///< It halts for good at the first of these waypoints.
    /// The gun that is aimed. A tank's is held level, with its z axis up and its y axis backwards.
    engine::Ref<engine::Object> nozzle;
    engine::Ref<engine::Object> leftEffect;  ///< With the right one, from 200 health down.
    engine::Ref<engine::Object> rightEffect;
    engine::Ref<engine::Object> centerEffect;  ///< After a hit that leaves 220 to 300.
    enemyType selectedType = enemyType::heli;

    bool canFind = false;     ///< Its attack has begun.
    bool lookPlayer = false;  ///< Its hull turns towards the player.
    int pathIndex = -1;       ///< Its spawn slot; -1 for one that was placed.

    DestructionVehicle();

    void setInitials(const EnemyMeta& meta, int pathIndexRef);
    /// The level has begun.
    void StartMoving();
    void DoAttack() override;
    void shootViaRocket();
    /// Aims once.
    void findTarget();

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    void reachedAtPoint(int point);
    void gotHitAtBase();
    void DiedAtBase();
    void GameRetried();

    void drive();
    void halt();
    void aimNozzle();
    void shootViaMachine();

    engine::Ref<engine::PathFollower> enemyMovement;  ///< May be null.
};

}  // namespace game
