/*
 * Opens scenes in three ways: added in the background, after a timer, or at once by a given name.
 * The background load keeps its placeholders until the new scene is there, so that they cover the
 * wait.
 */
#include "game/core/startup/scene_loaders.h"

#include "engine/scene/object.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/slider.h"
#include "game/core/scene_names.h"

namespace game {

using namespace engine;

Routine SceneLoader::loadScene() {
    co_await seconds(0.2f);
    async = scenes().loadInBackground(sceneName::gamePlay, LoadMode::additive);
    while (!async->done()) co_await nextFrame();
    for (const Ref<Object>& placeholder : objsToDelete) {
        // An entry may be unset or already destroyed.
        if (placeholder) destroy(*placeholder);
    }
    object().setActive(false);
}

void SplashSceneLoader::onStart() {
    if (loadingSlider) loadingSlider->setValue(0.5f);
    callAfter("LoadGame", 2, &SplashSceneLoader::LoadGame);
}

void SplashSceneLoader::LoadGame() {
    if (loadingSlider) loadingSlider->setValue(1);
    // Leaves a menu that is already active as it is, since loading it again would reset it.
    if (scenes().activeName() != sceneName::mainMenuNew) scenes().load(sceneName::mainMenuNew);
}

void LoadExamples::LoadExample(std::string_view level) {
    scenes().load(level);
}

}  // namespace game
