#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Slider;
struct LoadStatus;
}  // namespace engine

namespace game {

/// Adds the scene "GamePlay" in the background, then removes what stood in for it.
class SceneLoader : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objsToDelete;

    engine::Routine loadScene();

    void onStart() override { start(loadScene()); }

private:
    std::shared_ptr<const engine::LoadStatus> async;
};

/// A plain splash that opens the menu after 2 s.
class SplashSceneLoader : public engine::Component {
public:
    engine::Ref<engine::Slider> loadingSlider;  ///< May be null.

    void LoadGame();

    void onStart() override;
};

/// Opens the scene that a control names.
class LoadExamples : public engine::Component {
public:
    void LoadExample(std::string_view level);
};

}  // namespace game
