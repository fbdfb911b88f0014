#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/object.h"

namespace game {

/// A creature that wanders round its start, and runs at a player whom it sees. Only the message
/// "Damage" hurts it, and its death counts for nothing. Its object needs an `Animator` (with
/// "speed", "gethit" and "attack"), a `NavAgent` and an `AudioSource`.
class creeper : public engine::Component {
public:
    float wanderRadius = 0;  ///< Metres round its start.
    float wanderTimer = 0;   ///< Seconds between two wander targets.
    float hitpoints = 100;
    engine::Template spawnobject;  ///< Its broken body.
    float walkspeed = 2;           ///< Metres a second.
    float runspeed = 5;
    float viewangle = 60;  ///< Degrees to either side.
    float viewdistance = 20;
    float attackdistance = 0;
    std::vector<engine::AudioClip> hurtSounds;  ///< At least two.
    engine::LayerMask mask;                     ///< What its wall probes feel.
    float walltreshold = 2;                     ///< Metres that they reach.

    creeper();

    void Damage(float damage);
    /// Notes where it was last hit: its body will burst away from there.
    void hitvector(engine::Vec3 davector) { hitreactionVector = davector; }
    /// The blow of its attack clip.
    void Attack();
    /// A walkable point within `dist` of `origin`, or `origin` if it finds none.
    static engine::Vec3 RandomNavSphere(engine::Vec3 origin, float dist);

    void onStart() override;
    void onFrame() override;

private:
    void fallApart();
    /// Runs at a player who is `toPlayer` away; true once they are in reach.
    bool chase(engine::Vec3 toPlayer);
    void wander();
    void avoidWalls();
    void veer(float degrees);

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> player;
    engine::Vec3 hitreactionVector;
    engine::Vec3 startposition;
    float timer = 0;
    float oldhitpoints = 0;
};

}  // namespace game
