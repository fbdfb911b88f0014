#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/object.h"

// Ways to bring objects into a scene later than its load.
namespace game {

/// Drops copies from 20 m above it, at 5 to 19 times their size, while enemies are few.
class Spawner : public engine::Component {
public:
    engine::Template ObjectSpawn;
    float TimeSpawn = 20;   ///< Seconds between two copies.
    float ObjectCount = 0;  ///< It waits while this many objects are tagged "Enemy".
    int Radiun = 0;         ///< Metres of scatter.

    void onStart() override;
    void onFrame() override;

private:
    float timeSpawnTemp = 0;
};

/// Activates its first five objects for `value` 0, or its first two for 1, as it starts. Too few
/// are an `Error`.
class EnemiesController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> enemies;
    int value = 0;

    void onStart() override;
};

/// Shows its objects when the player first enters its trigger.
class ObjectEnabler : public engine::Component, public engine::ContactListener {
public:
    bool isCrossed = false;
    std::vector<engine::Ref<engine::Object>> objToShow;

    void onTriggerEnter(engine::Collider& other) override;
};

/// Shows `GO` a moment after each time that it is enabled itself.
class LazyLoad : public engine::Component {
public:
    engine::Ref<engine::Object> GO;
    float TimeDelay = 0.3f;  ///< Seconds.

    void onCreate() override { GO->setActive(false); }
    void onEnable() override { callAfter("LazyEnable", TimeDelay, &LazyLoad::LazyEnable); }
    void onDisable() override;

private:
    void LazyEnable() { GO->setActive(true); }
};

}  // namespace game
