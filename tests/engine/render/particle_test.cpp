/*
 * Runs particle systems and a trail over simulated frames and checks how long they last and what
 * they touch. The expected counts and lengths follow from the time run, at 30 frames a second, and
 * from the game's time scale.
 */
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Particles = EngineTest;

TEST_F(Particles, ASystemIsAliveUntilTheLastParticleBelowItIsGone) {
    Object& effect = build("effect", [](Object& root) {
        root.add<ParticleSystem>();
        root.addChild("puffs").add<ParticleSystem>(
            ParticleStyle{.burst = 3, .rate = 10, .duration = 1, .lifetime = {2}});
    });
    runSeconds(1.5f);
    // The burst gives 3, and one second at 10 a second gives 10 more. None has yet lived its 2
    // seconds.
    EXPECT_NEAR(effect.child("puffs").require<ParticleSystem>().particleCount(), 13, 1);

    gameTime().setScale(0);
    runSeconds(5);
    EXPECT_TRUE(effect.require<ParticleSystem>().isAlive());
    gameTime().setScale(1);
    // The last puff is born at about 1 second and lives for 2, so it is gone by 1.5 + 1.6 = 3.1.
    // The 5 seconds at scale 0 do not count.
    runSeconds(1.6f);
    EXPECT_FALSE(effect.require<ParticleSystem>().isAlive());
}

struct Scorcher : Component, ParticleListener {
    std::vector<std::string> struck;
    void OnParticleCollision(Object& other) override { struck.push_back(other.name); }
};

TEST_F(Particles, FastParticlesEndOnAWallAndTellOfItOnce) {
    scene().create("wall", {0, 0, 5}).add<BoxCollider>(Vec3{4, 4, 0.1f});
    Object& nozzle = scene().create("nozzle");
    Scorcher& scorcher = nozzle.add<Scorcher>();
    ParticleSystem& system = nozzle.add<ParticleSystem>(
        ParticleStyle{.burst = 4, .speed = {60}, .collidesWith = LayerMask::all()});
    runSeconds(0.5f);

    EXPECT_EQ(scorcher.struck, std::vector<std::string>{"wall"});
    EXPECT_EQ(system.particleCount(), 0u);
}

TEST_F(Particles, ATrailCoversTheWayLatelyComeAndNoMore) {
    TrailRenderer& trail = scene().create("bullet").add<TrailRenderer>();
    trail.time = 0.2f;
    for (int frame = 0; frame < 30; ++frame) {
        trail.object().translate({1, 0, 0});
        runFrames();
    }
    EffectBatch batch({.position = {0, 0, -10}});
    trail.addEffects(batch);
    EXPECT_NEAR(batch.mesh().bounds().max.x, 30, 0.1);
    // Each frame moves the bullet 1 metre and 0.2 seconds hold six frames, so the trail begins
    // near 30 - 6 = 24.
    EXPECT_NEAR(batch.mesh().bounds().min.x, 24, 1.1);
}

}  // namespace
}  // namespace engine
