#include "content/catalogue.h"

#include "engine/scene/scene_library.h"

namespace content {

using namespace engine;

void defineCatalogue() {}

void startGame(std::string_view firstScene) {
    if (firstScene.empty()) {
        scenes().load(0);
    } else {
        scenes().load(firstScene);
    }
}

}  // namespace content
