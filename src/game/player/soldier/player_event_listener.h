#pragma once

#include "engine/nav/path_follower.h"
#include "engine/scene/object.h"

namespace game {

/// Walks the weapon-slot soldier along a path, and has the level show his controls at its end.
class PlayerEventListener : public engine::Component {
public:
    engine::Ref<engine::Path> path;
    bool canMove = false;  ///< While true, he is given forward input in every frame.
    engine::Ref<engine::PathFollower> hMove;  ///< On the same object.
    engine::Ref<engine::Object> heliObject;   ///< May be null.

    PlayerEventListener() { handle("reachedAtPoint", &PlayerEventListener::reachedAtPoint); }

    void MovePlayer(engine::Path& pMan);
    /// Gives the helicopter the local position and rotation of `pos`.
    void SetHeliPos(const engine::Object& pos);

    void onFrame() override;

private:
    void reachedAtPoint(int point);
    static void PerformReachedOperation();
};

}  // namespace game
