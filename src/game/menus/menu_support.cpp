#include "game/menus/menu_support.h"

#include "engine/scene/resources.h"
#include "engine/ui/widget.h"
#include "game/core/sound_controller.h"

namespace game {

using namespace engine;

void showOnly(const ObjectList& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) {
        if (objects[i]) objects[i]->setActive(i == index);
    }
}

void playClick() {
    if (hub().soundController) hub().soundController->PlayButtonClick();
}

void showNotEnoughCash(Object& screen) {
    Object& panel = spawn(resources().load<Template>("NotEnoughCashUI"), *screen.parent());
    panel.require<Widget>().place({});
}

}  // namespace game
