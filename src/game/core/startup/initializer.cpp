/*
 * Loads the test level in the background and, when a menu asked for it, spawns a player there.
 * `MenuHandler` finds the `Initializer`, starts the load and then reads its progress in each frame
 * to fill the bar. The `Initializer` makes its object persistent at its start, so that its routine
 * can outlast the change of scene and still place the player.
 */
#include "game/core/startup/initializer.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/chance.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/picture.h"
#include "game/core/persistent_manager.h"
#include "game/core/scene_names.h"
#include "game/core/tags.h"
#include "game/core/utils1.h"

namespace game {

using namespace engine;

void Initializer::onStart() {
    struct Flag {
        bool isCreated = false;
    };
    persistIfFirst(*this, shared<Flag>().isCreated, CopyRemoval::atEndOfFrame);
}

void Initializer::onFrame() {
    // Any number but 1 loads the level without a player.
    if (input().backWentUp()) start(LoadLevel(0));
}

Routine Initializer::LoadLevel(int levelNo) {
    asyncOp = scenes().loadInBackground(sceneName::testLevel);
    Utils1::CLog(">> ", "Loading...\t\t~Harrowfin", "yellow");
    while (!asyncOp->done()) co_await nextFrame();
    Utils1::CLog("* ", "Level loaded.\t\t~Harrowfin", "green");
    // Has to follow the wait, because the spawn points are looked up in the scene that has just
    // been loaded.
    if (levelNo == 1) InstantiateMyPlayer();
}

void Initializer::InstantiateMyPlayer() {
    const std::vector<Object*> points = scene().findAllByTag(tag::spawnPoint);
    if (points.empty()) throw Error("the scene has no object tagged \"{}\"", tag::spawnPoint);
    const Object& point = *chance().pick(points);
    Object& player =
        spawn(resources().load<Template>(playerTemplate), point.position(), point.rotation());
    Utils1::CLog("* ", "Player has been initialized.\t~Harrowfin", "green");
    player.send("SetupRenderer");
}

float Initializer::getProgress() const {
    // The status exists only once `LoadLevel` has run, so a bar drawn earlier shows 0.
    return asyncOp ? asyncOp->progress : 0;
}

void MenuHandler::StartController() {
    Init = scene().find<Initializer>();
    Init->Initialize();
}

void MenuHandler::onFrame() {
    if (input().backWentUp()) application().quit();
    // `Init` stays null until `StartController` has found it, and the bar is left alone until
    // then.
    if (Init) filler->fill = Init->getProgress();
}

}  // namespace game
