#pragma once

#include "game/enemies/common_enemy_behaviour.h"

namespace game {

class GameSceneController;

/// What vehicles and emplacements share: they fire on timers, which the level's end cancels.
class ArmedMachine : public CommonEnemyBehaviour {
public:
    bool gameOver = false;  ///< It has seen the level end.

    /// Starts its fire timers.
    virtual void DoAttack() = 0;
    void CancelInvokesScript();

    void onStart() override;

protected:
    static constexpr char machineTimer[] = "shootViaMachine";
    static constexpr char rocketTimer[] = "shootViaRocket";

    /// The start of each frame's work. True while the level is being played, and is alerted.
    bool followLevel();
    static engine::Object& GetCurrentPlayerTransform();
    engine::Quat rotationToPlayer() const;

    engine::Ref<GameSceneController> refGameSceneCont;
};

}  // namespace game
