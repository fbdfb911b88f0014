/*
 * Spawns or activates objects on a timer, at start, on entering a trigger, or after a delay. The
 * components are independent and share no state.
 */
#include "game/world/appearances.h"

#include "engine/platform/error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/tags.h"
#include "game/player/soldier/player_event_listener.h"

namespace game {

using namespace engine;

void Spawner::onStart() {
    if (auto* mesh = object().get<MeshRenderer>()) mesh->setEnabled(false);
}

void Spawner::onFrame() {
    // The time is reset only by a spawn. If the wait runs out while there are too many enemies, a
    // copy drops in the first frame that has room.
    if (!ObjectSpawn || now() < timeSpawnTemp + TimeSpawn) return;
    // At the default `ObjectCount` of 0 this holds even with no enemies, so nothing spawns.
    if (static_cast<float>(scene().findAllByTag(tag::enemy).size()) >= ObjectCount) return;

    const Vec3 offset{chance().range(-Radiun, Radiun), 20, chance().range(-Radiun, Radiun)};
    Object& copy = spawn(ObjectSpawn, position() + offset);
    copy.setLocalScale(Vec3{static_cast<float>(chance().range(5, 20))});
    timeSpawnTemp = now();
}

void EnemiesController::onStart() {
    const std::size_t count = value == 0 ? 5 : value == 1 ? 2 : 0;
    // Checked before the loop, so a short list activates none.
    if (enemies.size() < count) throw Error("{} needs {} enemies", object().path(), count);
    for (std::size_t i = 0; i < count; ++i) enemies[i]->setActive(true);
}

void ObjectEnabler::onTriggerEnter(Collider& other) {
    const Object& visitor = other.object();
    if (isCrossed || (visitor.tag != tag::player && !visitor.get<PlayerEventListener>())) return;
    isCrossed = true;
    for (const Ref<Object>& hidden : objToShow) hidden->setActive(true);
}

void LazyLoad::onDisable() {
    // Otherwise a call still pending would show `GO` after this was disabled.
    cancelCalls("LazyEnable");
    if (GO) GO->setActive(false);
}

}  // namespace game
