/*
 * Keeps inactive copies of prefabs for reuse, in one queue per entry. onStart fills the queues,
 * GetObjectForType takes a copy out or spawns one, and PoolObject switches a copy off, parks it
 * under the container and queues it again. Copies find their queue by name, so an object has to
 * keep its prefab's name to be taken back.
 */
#include "game/core/object_pool.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/shared.h"

namespace game {

using namespace engine;

namespace {

struct LatestPool {
    Ref<ObjectPool> pool;
};

}  // namespace

Ref<ObjectPool> ObjectPool::instance() {
    return shared<LatestPool>().pool;
}

void ObjectPool::onEnable() {
    shared<LatestPool>().pool = this;
}

void ObjectPool::onStart() {
    prepare();
    // Assembled, so that a copy is filed before it can wake: a bullet would raise the alarm.
    scene().assemble([this] {
        for (const ObjectPoolEntry& entry : Entries) {
            for (int i = 0; i < entry.Count; ++i) PoolObject(spawn(entry.Prefab));
        }
    });
    if (!Pool.empty()) logInfo("Pool count {}", Pool.front().size());
    callAfter("init", 2, &ObjectPool::init);
}

// Runs before the queues are used, so that asking for or returning an object also works before
// onStart. Resizing to the same length keeps what is filed.
void ObjectPool::prepare() {
    if (!ContainerObject) ContainerObject = scene().create("ObjectPool");
    Pool.resize(Entries.size());
}

Object* ObjectPool::GetObjectForType(std::string_view objectType, bool onlyPooled) {
    prepare();
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        if (Entries[i].Prefab.name != objectType) continue;
        if (Object* copy = takeFiled(i)) return copy;
        if (!onlyPooled) return &spawn(Entries[i].Prefab);
    }
    return nullptr;
}

Object* ObjectPool::takeFiled(std::size_t entry) {
    auto& filed = Pool[entry];
    while (!filed.empty()) {
        Object* copy = filed.front().get();
        filed.pop_front();
        // A filed copy may have been destroyed meanwhile; its reference is then null and is
        // dropped.
        if (!copy) continue;
        // The copy leaves the pool still inactive; nothing here switches it on.
        copy->setParent(nullptr);
        return copy;
    }
    return nullptr;
}

void ObjectPool::PoolObject(Object& obj) {
    const auto entry = std::ranges::find_if(
        Entries, [&](const ObjectPoolEntry& other) { return other.Prefab.name == obj.name; });
    if (entry == Entries.end() || !obj.alive()) return;
    prepare();
    obj.setActive(false);
    // Asked only now, since the object's own `onDisable` may just have returned it.
    if (obj.parent() == ContainerObject.get()) return;
    // The test above reads this parent as the sign of being filed, so a second return adds no
    // duplicate.
    obj.setParent(ContainerObject.get());
    Pool[entry - Entries.begin()].emplace_back(obj);
}

void ObjectPool::init() {
    GetObjectForType("Camera", true);
}

void DummypooledObject::onStart() {
    callAfter("disableMe", 4, &DummypooledObject::disableMe);
}

void DummypooledObject::disableMe() {
    // Goes to the pool that was enabled last, which must still exist.
    ObjectPool::instance()->PoolObject(object());
}

}  // namespace game
