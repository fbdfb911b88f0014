/*
 * Files a proxy in its world's stale list when it is made or its object moves, at most once until
 * the world catches up.
 */
#include "engine/physics/bullet/proxy.h"

#include "engine/physics/bullet/physics_world.h"

namespace engine {

Proxy::Proxy(PhysicsWorld& world, Object& object, Kind kind)
    : world_(world), object_(object), serial_(world.nextSerial_++), kind_(kind) {
    object_.addWatcher(*this);
    markStale();
}

Proxy::~Proxy() {
    object_.removeWatcher(*this);
    // Erasing the entry would shift the slots that later proxies remember.
    if (staleSlot_ >= 0) world_.staleList(kind_)[staleSlot_] = nullptr;
}

void Proxy::markStale() {
    if (staleSlot_ >= 0) return;
    std::vector<Proxy*>& list = world_.staleList(kind_);
    staleSlot_ = static_cast<int>(list.size());
    list.push_back(this);
}

}  // namespace engine
