/*
 * Raises a banner message when the player enters a trigger. An event-based message passes this
 * object along, and the press of the banner's button comes back as `EventreceiverCB`, which may
 * switch the weapon rig.
 */
#include "game/hud/pop_up_points.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/tags.h"
#include "game/hud/run_time_pop_handler.h"
#include "game/hud/ui_controller.h"
#include "game/player/soldier/player_event_listener.h"

namespace game {

using namespace engine;

void PopUpPoints::onTriggerEnter(Collider& other) {
    const Object& visitor = other.object();
    if (isCrossed || (visitor.tag != tag::player && !visitor.get<PlayerEventListener>())) return;
    auto* hud = scene().find<UIController>();
    if (!hud) return;

    // Marked only once a HUD is found, so an entry without one does not use the message up.
    isCrossed = true;
    if (isEventBased) {
        hud->ShowRunTimePopup(msg, object());
    } else if (msg.empty()) {
        hud->ShowRunTimePopup(RunTimePopHandler::praise);
    } else {
        hud->ShowRunTimePopup(msg);
    }
}

void PopUpPoints::EventreceiverCB() {
    logInfo("message point {} acknowledged", id);
    auto* hud = scene().find<UIController>();
    if (hud && id >= 1 && id <= 3) hud->WeaponSwitcher(id);
}

}  // namespace game
