/*
 * Keeps the object in a shared slot that is tested on each request; making it persistent lets the
 * singletons on it outlast a scene load.
 */
#include "game/core/singleton.h"

#include "engine/scene/scene.h"

namespace game {

using namespace engine;

Object& SingletonManager::object() {
    struct Holder {
        Ref<Object> object;
    };
    Ref<Object>& held = shared<Holder>().object;
    if (!held) {
        held = scene().create("-SingletonManager");
        held->makePersistent();
    }
    return *held;
}

}  // namespace game
