/*
 * Opens the window on the 4th, 9th and 15th calls and so on, as each showing raises `showAfter` by
 * one.
 */
#include "game/economy/promotion/rate_us_controller.h"

#include "engine/scene/resources.h"

namespace game {

using namespace engine;

void RateUsController::showWindow(Object& parent) {
    if (++triggerCount <= showAfter) return;
    ++showAfter;
    triggerCount = 0;
    spawn(resources().load<Template>(windowResource), parent);
}

}  // namespace game
