/*
 * Keeps one soldier at a time walking a route and has him fall at its end, or earlier when the
 * knock-down message arrives. Patrol and Path share one object. A routine spawns a walker there,
 * waits for him to stop or be hit, turns him into a ragdoll, and sends the next kind after a
 * pause. The message handler just sets a flag, which the routine looks at in each frame.
 */
#include "content/scenes/test_level/test_level_patrol.h"

#include "content/models/people/person.h"
#include "content/models/people/soldier_stances.h"
#include "content/screens/kit/readouts.h"
#include "engine/anim/animator.h"
#include "engine/anim/ragdoll.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"

namespace content {

using namespace engine;

namespace {

// Used twice, for the fallen soldier's removal and for the wait before his relief, so the one goes
// as the other comes.
constexpr float secondsOnTheGround = 4;
constexpr float blow = 5;  // Metres a second, given to the chest.

Template walker(Person person) {
    return {"Walker", [person](Object& root) {
                addPersonModel(root, person);
                addPersonAnimator(root, person).setBool("Walk", true);
                addPersonRagdoll(root, game::layer::debris);
                kit::healthBar(root, {0, 2.1f, 0});
                auto& follower = root.add<PathFollower>();
                // The speed is that of the walking gait, so that the feet do not slide over the
                // ground.
                follower.speed = human::walkGait.speed;
                follower.keepToGround = true;
            }};
}

/// Sends one walker after another along the path on its object.
class Patrol : public Component {
public:
    Patrol() { handle(knockDownMessage, &Patrol::hitWalker); }

    void onStart() override { start(relieveForever()); }

private:
    void hitWalker() { hit_ = true; }

    Routine relieveForever() {
        using enum Person;
        while (true) {
            for (Person person : {rifleman, heavy, marksman, rocketeer, grenadier}) {
                const Ref<PathFollower> follower = sendOut(person);
                // Cleared for each new walker. A message sent while the last one lay on the ground
                // would otherwise drop his relief at once.
                hit_ = false;
                while (follower->isMoving() && !hit_) co_await nextFrame();
                // The follower must stop, or it would go on steering a body that now belongs to
                // the ragdoll.
                follower->setEnabled(false);
                knockDown(follower->object());
                co_await seconds(secondsOnTheGround);
            }
        }
    }

    // The route needs two waypoints at least, since the walker is turned from the first towards
    // the second before he starts.
    PathFollower& sendOut(Person person) {
        Path& path = object().require<Path>();
        const Quat facing = lookRotation(path.waypoint(1) - path.waypoint(0));
        auto& follower = spawn(walker(person), path.waypoint(0), facing).require<PathFollower>();
        follower.path = path;
        follower.startMove();
        return follower;
    }

    static void knockDown(Object& soldier) {
        goLimp(soldier);
        soldier.child("HealthBar").setActive(false);
        auto& chest = soldier.child("Chest").require<Rigidbody>();
        // The push is backwards, against the way he faces. As a change of velocity it gives the
        // chest the same speed whatever its mass.
        chest.addForce(-soldier.forward() * blow, ForceMode::velocityChange);
        soldier.name = "Fallen";
        destroy(soldier, secondsOnTheGround);
    }

    bool hit_ = false;
};

}  // namespace

Object& addPatrol(Scene& scene, std::vector<Vec3> route) {
    Object& patrol = scene.create("Patrol");
    patrol.add<Path>(std::move(route));
    patrol.add<Patrol>();
    return patrol;
}

}  // namespace content
