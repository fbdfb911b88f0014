/*
 * Small helpers for the menu panels: one picks a single object to show, the other opens the
 * not-enough-cash pop-up.
 */
#include "game/menus/menu_support.h"

#include "game/hud/ui_pop_up_manager.h"

namespace game {

using namespace engine;

void showOnly(const ObjectList& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) {
        // An index of -1 matches no entry and so hides them all.
        if (objects[i]) objects[i]->setActive(i == index);
    }
}

Object& showNotEnoughCash(Object& screen) {
    // The pop-up goes under the screen's parent, so `screen` must have one.
    return openPopUp(popUpResource::notEnoughCash, *screen.parent());
}

}  // namespace game
