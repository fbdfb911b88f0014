/*
 * Turns a trigger release into a shot, where the pull only zooms the view. The aiming clips follow
 * changes of pose, and a delayed call ends the zoom after the shot.
 */
#include "game/weapons/arsenal/bow.h"

#include "engine/anim/clip_player.h"
#include "game/weapons/arsenal/arrow.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

void bow::operate() {
    feed();
    workTrigger();
    const bool isaiming = pose() == WeaponPose::aiming;
    // The new pose is recorded even when canaim is false.
    if (isaiming != std::exchange(lastaiming, isaiming) && canaim) doaim(isaiming);
}

void bow::workTrigger() {
    const bool wasPulled = std::exchange(pulled_, triggerPulled() && !reloading());
    if (pulled_) {
        // A new pull within 0.6 of the last release would otherwise lose its zoom in the middle of
        // the draw.
        cancelCalls("resetZoom");
        zoom = true;
    } else if (wasPulled) {
        fire();
        callAfter("resetZoom", 0.6f, &bow::resetZoom);
    }
}

void bow::shoot() {
    SingleLoader::shoot();
    arrow::slowTime();
}

void bow::doaim(bool isaiming) {
    if (reloading() || myanimation->isPlaying(fireAnim)) return;
    perform(isaiming ? aimAnim : unaimAnim, aimSound);
}

void bow::resetZoom() {
    if (inventory->isZoomed) inventory->ZoomPressed();  // Or its button would work backwards.
    zoom = false;
}

void bow::interrupt() {
    SingleLoader::interrupt();
    cancelCalls("resetZoom");
    // With pulled_ cleared, the next frame does not take the interruption for a release and fire.
    lastaiming = pulled_ = false;
}

}  // namespace game
