/*
 * Swaps the scene's lightmaps for a numbered set from the resources, and provides a component that
 * adds the game-play scene.
 */
#include "game/level/lightmaps.h"

#include "engine/render/environment.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_library.h"
#include "game/core/scene_names.h"

namespace game {

using namespace engine;

std::string lightmapPath(int index, int slot) {
    return fmt::format("LightMaps/Level{}/Lightmap-{}_comp_light", index, slot);
}

Routine installLightmaps(int index, float delay) {
    co_await seconds(delay);
    logInfo("Coming");
    // Looked up after the wait, so that it is the environment current at that moment.
    Environment* environment = Environment::current();
    if (!environment) throw Error("the scene has no environment to take lightmaps");
    // The environment's own slot count sets how many are loaded. Set 3, slot 0 reads
    // "LightMaps/Level3/Lightmap-0_comp_light".
    for (int slot = 0; slot < std::ssize(environment->lightmaps); ++slot) {
        const TexturePtr* texture = resources().find<TexturePtr>(lightmapPath(index, slot));
        environment->lightmaps[slot] = texture ? *texture : nullptr;
    }
}

void VxLightMapLoader::onStart() {
    scenes().load(sceneName::navyGamePlay, LoadMode::additive);
    object().setActive(false);
}

}  // namespace game
