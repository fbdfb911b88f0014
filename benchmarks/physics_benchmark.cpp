/*
 * Times three simulated seconds of falling crates in the engine against the same crates in bare
 * Bullet, then against itself with 5,000 still colliders added. Both sides take their crates'
 * places from placeOf, so that they start alike. Each pass builds a fresh world, since the crates
 * of the last have already fallen, and stops the clock while it builds and destroys it.
 */
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "comparison.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

constexpr int crateCount = 200;
constexpr int frameCount = 90;  ///< Three seconds, in which the crates fall, tumble and stay awake.
constexpr float frameLength = 1.0f / 30;
constexpr Vec3 floorSize{100, 1, 100};

/// Staggered layers of 5 by 5, which topple as they land.
Vec3 placeOf(int crate) {
    // Crate 37 is in layer 1, which shifts by 0.45, at column 2 and row 2, so it starts at (3.05,
    // 2.8, 3.05).
    const int layer = crate / 25;
    const float stagger = 0.45f * static_cast<float>(layer % 3);
    return Vec3{crate % 5, layer, crate / 5 % 5} * 1.3f + Vec3{stagger, 1.5f, stagger};
}

void timeOurs(benchmark::State& state, int rockCount) {
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        {
            // Lives in an inner block so that it is destroyed while the clock is stopped.
            Engine engine;
            scene().create("Floor").add<BoxCollider>(floorSize);
            for (int i = 0; i < rockCount; ++i) {
                // Here x runs from 60 to 198, well clear of the crates, which start at 6.1 or
                // less.
                scene().create("Rock", Vec3{30 + i % 70, 0, i / 70} * 2.0f).add<BoxCollider>();
            }
            for (int i = 0; i < crateCount; ++i) {
                scene().create("Crate", placeOf(i)).add<BoxCollider>().object().add<Rigidbody>();
            }
            engine.runFrame(0);
            state.ResumeTiming();
            for (int i = 0; i < frameCount; ++i) engine.runFrame(frameLength);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

struct PlainWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    btBoxShape floor{toBullet(floorSize / 2.0f)};
    btBoxShape crate{{0.5f, 0.5f, 0.5f}};
    // A deque, because growing at the end leaves its elements where they are, and dynamics keeps
    // their addresses.
    std::deque<btRigidBody> bodies;
    // Declared last, so destroyed first: the dynamics world holds pointers to the members above,
    // which must outlive it.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadPhase, &solver, &configuration};

    void add(btBoxShape& shape, float mass, Vec3 place) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setWorldTransform(toBullet(place, {}));
        // Bullet multiplies the frictions of two touching bodies, so the root of 0.6 on each gives
        // 0.6 between them.
        body.setFriction(std::sqrt(0.6f));
        body.setSleepingThresholds(0.15f, 0.5f);
        dynamics.addRigidBody(&body);
    }
};

void timeBullet(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        {
            PlainWorld world;
            world.dynamics.setGravity(toBullet(gravity));
            world.add(world.floor, 0, {});
            for (int i = 0; i < crateCount; ++i) world.add(world.crate, 1, placeOf(i));
            state.ResumeTiming();
            for (int i = 0; i < frameCount; ++i) {
                world.dynamics.stepSimulation(frameLength, 2, GameTime::stepLength);
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

const bool heap = compare({"3 s of 200 tumbling crates", [](auto& state) { timeOurs(state, 0); },
                           "Bullet alone on the same crates", timeBullet, 1.3});

const bool scenery = compare({"those crates beside 5,000 still colliders",
                              [](auto& state) { timeOurs(state, 5000); }, "the crates without them",
                              [](auto& state) { timeOurs(state, 0); }, 1.1});

}  // namespace
