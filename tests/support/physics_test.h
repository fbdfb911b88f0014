#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

/// Writes down the contacts that its object hears of, as "kind name".
class ContactLog : public engine::Component, public engine::ContactListener {
public:
    std::vector<std::string> entries;
    int stays = 0;
    std::function<void(engine::Collider&)> reaction;

    void onCollisionEnter(const engine::Collision& hit) override { note("hit", hit.collider); }
    void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
    void onTriggerStay(engine::Collider&) override { ++stays; }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }
    void onControllerHit(const engine::ControllerHit& hit) override { note("met", hit.collider); }

private:
    void note(const std::string& kind, engine::Collider& other) {
        entries.push_back(kind + " " + other.object().name);
        if (reaction) reaction(other);
    }
};

/// An engine test with solids to build from.
class PhysicsTest : public EngineTest {
protected:
    using Entries = std::vector<std::string>;

    static engine::BoxCollider& block(std::string name, engine::Vec3 centre, engine::Vec3 size) {
        return engine::scene().create(std::move(name), centre).add<engine::BoxCollider>(size);
    }
    /// 100 m across, with its top at height 0.
    static engine::BoxCollider& floor() { return block("floor", {0, -0.5f, 0}, {100, 1, 100}); }

    /// The same as a mesh, which rises by `slope` for each metre along z.
    static engine::Collider& terrain(float slope = 0) {
        auto mesh = std::make_shared<engine::Mesh>();
        for (float x : {-50.0f, 50.0f}) {
            for (float z : {-50.0f, 50.0f}) mesh->vertices.push_back({{x, z * slope, z}});
        }
        mesh->indices = {0, 1, 3, 0, 3, 2};
        return engine::scene().create("terrain").add<engine::MeshCollider>(mesh);
    }

    static engine::Rigidbody& crate(engine::Vec3 centre, float mass = 1) {
        return block("crate", centre, {1, 1, 1}).object().add<engine::Rigidbody>(mass);
    }

    void runSteps(int count = 1) {
        // A hair over, so that rounding never leaves a step owing.
        for (int i = 0; i < count; ++i) engine_.runFrame(engine::GameTime::stepLength + 1e-6f);
    }
};
