#pragma once

#include <vector>

#include "autoplay/hands.h"
#include "autoplay/targets.h"
#include "engine/nav/nav_mesh.h"

namespace drive {

/// Walks the player about with the movement keys, whichever way they are looking.
class Legs {
public:
    explicit Legs(Hands& hands) : hands_(hands) {}

    /// Takes this frame's step along the way to `goal`, and gives the direction of that step.
    engine::Vec3 walkTowards(engine::Vec3 position, engine::Vec3 view, engine::Vec3 goal);
    /// Where to go to shoot `target`: straight to it, or for one on a roof, which the eaves would
    /// hide, to the nearest ground that has a view of it.
    engine::Vec3 goalFor(const Target& target, engine::Vec3 position);
    /// Steps from side to side, as one does under fire.
    void dodge(engine::Vec3 position, engine::Vec3 view);
    /// Steps that way, unless it leads off a roof or into a wall.
    void stepOnTheLevel(engine::Vec3 position, engine::Vec3 view, engine::Vec3 direction);

private:
    /// The autoplayer's own map. It is never enabled, so the game's agents do not see it.
    engine::NavMesh& map();
    void step(engine::Vec3 view, engine::Vec3 direction);
    bool isStuck(engine::Vec3 position);

    Hands& hands_;
    std::vector<engine::Vec3> route_;  ///< The corners still ahead, the next one last.
    float replanAt_ = 0;               ///< Game time, like the two below.
    float checkProgressAt_ = 0;
    float strugglingUntil_ = 0;
    engine::Vec3 lastChecked_;
    float side_ = 1;  ///< 1 is right, -1 is left.
    float changeSideAt_ = 0;
};

}  // namespace drive
