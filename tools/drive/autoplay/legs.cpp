/*
 * Turns a goal in the world into movement keys relative to the view. A route over a private
 * navigation map is planned once a second and followed corner by corner, and a check on progress
 * breaks out of places where the player hangs. Dodging and careful steps share the same key logic,
 * and dodging also shares the side that the stuck check flips.
 */
#include "autoplay/legs.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"

namespace drive {

using namespace engine;

namespace {

constexpr char mapName[] = "AutoplayMap";
constexpr Bounds mappedArea{{-120, -15, -120}, {120, 30, 120}};
constexpr float replanInterval = 1;  // Seconds.
constexpr float cornerReach = 0.5f;  // Metres.
constexpr float dodgeLength = 0.9f;  // Seconds each way.

Vec3 rightOf(Vec3 view) {
    return cross(axis::up, normalized(flattened(view)));
}

}  // namespace

NavMesh& Legs::map() {
    // Looked up by name each time and not kept, so a scene without a map gets a new one.
    if (Object* existing = scene().findByName(mapName)) return existing->require<NavMesh>();
    const Template recipe{mapName, [](Object& root) {
                              NavMesh& mesh = root.add<NavMesh>(mappedArea);
                              mesh.layers = {game::layer::scenery, game::layer::barrier};
                              mesh.cellSize = 0.3f;
                              mesh.agentRadius = 0.6f;
                              mesh.setEnabled(false);
                          }};
    return spawn(recipe).require<NavMesh>();
}

Vec3 Legs::walkTowards(Vec3 position, Vec3 view, Vec3 goal) {
    if (now() >= replanAt_) {
        replanAt_ = now() + replanInterval;
        NavMesh& mesh = map();
        route_ = mesh.findRoute(mesh.nearestPoint(position, 4).value_or(position),
                                mesh.nearestPoint(goal, 20).value_or(goal));
        // The next corner comes last, so that corners already reached can be popped off the end.
        std::ranges::reverse(route_);
    }
    while (!route_.empty() && length(flattened(route_.back() - position)) < cornerReach) {
        route_.pop_back();
    }

    // Without a corner left, or when no route was found, it heads straight for the goal.
    const Vec3 direction =
        normalized(flattened((route_.empty() ? goal : route_.back()) - position));
    // While stuck it jumps and sidesteps, but still gives the planned direction, so the caller's
    // view stays on the way.
    if (isStuck(position)) {
        hands_.press(Key::space);
        step(view, rightOf(direction) * side_);
    } else {
        step(view, direction);
    }
    return direction;
}

Vec3 Legs::goalFor(const Target& target, Vec3 position) {
    constexpr float lowestRoof = 1.5f, chestHeight = 1;  // Metres.
    const Vec3 at = target.root->position();
    NavMesh& mesh = map();
    const auto feet = mesh.nearestPoint(position, 4);
    if (!feet || at.y - feet->y < lowestRoof) return at;

    std::vector<Vec3> views;
    // Tries 16 directions on each of three rings, 48 places at most, at the height of the player's
    // feet and not of the roof.
    for (const float away : {8.0f, 14.0f, 22.0f}) {
        for (float turn = 0; turn < 360; turn += 22.5f) {
            const Vec3 offset = aroundAxis(axis::up, turn) * axis::forward * away;
            const auto ground = mesh.nearestPoint(Vec3{at.x, feet->y, at.z} + offset, 1);
            if (ground && target.visibleSpot(*ground + axis::up * chestHeight))
                views.push_back(*ground);
        }
    }
    // Nearest first, so the costly route search can stop at the first place that it reaches. A
    // route that ends short of the place does not count.
    std::ranges::sort(views, {}, [&](Vec3 view) { return distance(view, position); });
    const auto reachable = std::ranges::find_if(views, [&](Vec3 view) {
        const std::vector<Vec3> route = mesh.findRoute(*feet, view);
        return !route.empty() && distance(route.back(), view) < cornerReach;
    });
    return reachable == views.end() ? at : *reachable;
}

bool Legs::isStuck(Vec3 position) {
    constexpr float interval = 1.5f;
    if (now() >= checkProgressAt_) {
        // A check that comes over 0.1 s late means that walking was interrupted. Standing still in
        // between is then no sign of being stuck.
        const bool walkedThroughout = now() < checkProgressAt_ + 0.1f;
        if (walkedThroughout && distance(position, lastChecked_) < 0.6f) {
            strugglingUntil_ = now() + 0.6f;
            side_ = -side_;
        }
        lastChecked_ = position;
        checkProgressAt_ = now() + interval;
    }
    return now() < strugglingUntil_;
}

void Legs::dodge(Vec3 position, Vec3 view) {
    if (now() >= changeSideAt_) {
        side_ = -side_;
        changeSideAt_ = now() + dodgeLength;
    }
    stepOnTheLevel(position, view, rightOf(view) * side_);
}

void Legs::stepOnTheLevel(Vec3 position, Vec3 view, Vec3 direction) {
    NavMesh& mesh = map();
    const auto here = mesh.nearestPoint(position, 2.5f);
    // Looks for ground one metre along, close to the present height. A drop or a wall leaves none
    // within 0.4 m, and no key is held.
    if (here && mesh.nearestPoint(*here + direction, 0.4f)) step(view, direction);
}

void Legs::step(Vec3 view, Vec3 direction) {
    // About the sine of 22.5 degrees. A direction 30 degrees right of the view gives 0.87 ahead
    // and 0.5 across, so W and D; at 10 degrees, across is 0.17 and W alone is held.
    constexpr float threshold = 0.38f;  // Splits the circle into eight equal sectors.
    const float ahead = dot(direction, normalized(flattened(view)));
    const float across = dot(direction, rightOf(view));
    if (ahead > threshold) hands_.hold(Key::w);
    if (ahead < -threshold) hands_.hold(Key::s);
    if (across > threshold) hands_.hold(Key::d);
    if (across < -threshold) hands_.hold(Key::a);
}

}  // namespace drive
