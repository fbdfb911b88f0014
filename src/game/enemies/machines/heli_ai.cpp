/*
 * Puts a helicopter at a random start point, then waits for "heli_canStart", which sets up its
 * firing and its later drift. While it drifts, each frame moves it a little and turns it to the
 * player.
 */
#include "game/enemies/machines/heli_ai.h"

#include "engine/platform/error.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/tags.h"
#include "game/enemies/machines/weapon_slots.h"

namespace game {

using namespace engine;

void HeliAI::onStart() {
    canUpdate = false;
    if (heli_origin.empty()) throw Error("{} has no start point", object().path());
    object().setPosition(chance().pick(heli_origin)->position());
}

void HeliAI::heli_canStart() {
    // Checked before the timers start, because the drift picks from this list in each frame.
    if (heli_dest.empty()) throw Error("{} has no destination", object().path());
    callEvery("heliFire", 5, 1, &HeliAI::heliFire);
    callAfter("canChase", 10, &HeliAI::canChase);
    callEvery("heliFire", 8, 0.5f, &HeliAI::heliFire);
}

void HeliAI::heliFire() {
    object().require<HeliWeaponsController>().helimachineFiring();
}

void HeliAI::onFrame() {
    if (canUpdate) heli_Origin();
}

void HeliAI::heli_Origin() {
    // A new destination is drawn in each frame, so the small steps average out to a drift towards
    // their middle.
    object().setPosition(
        lerp(position(), chance().pick(heli_dest)->position(), 0.1f * deltaTime()));
    if (!player_ || !player_->active()) player_ = scene().findByTag(tag::player);
    if (player_) object().lookAt(player_->position());
}

}  // namespace game
