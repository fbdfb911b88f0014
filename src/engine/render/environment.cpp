/*
 * Works out the sun's direction, and finds the environment that holds by comparing the turns
 * handed out in `onEnable`.
 */
#include "engine/render/environment.h"

#include "engine/scene/scene.h"

namespace engine {

Vec3 Atmosphere::toSun() const {
    return bearing(sunElevation, sunHeading);
}

Environment* Environment::current() {
    Environment* latest = nullptr;
    for (Environment* candidate : scene().findAll<Environment>()) {
        if (!candidate->running()) continue;
        if (!latest || candidate->turn_ > latest->turn_) latest = candidate;
    }
    return latest;
}

void Environment::onEnable() {
    const Environment* previous = current();
    // One above the highest turn among those running, so this one wins.
    turn_ = previous ? previous->turn_ + 1 : 1;
}

}  // namespace engine
