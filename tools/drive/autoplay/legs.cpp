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
        std::ranges::reverse(route_);
    }
    while (!route_.empty() && length(flattened(route_.back() - position)) < cornerReach) {
        route_.pop_back();
    }

    const Vec3 direction =
        normalized(flattened((route_.empty() ? goal : route_.back()) - position));
    if (isStuck(position)) {
        hands_.press(Key::space);
        step(view, rightOf(direction) * side_);
    } else {
        step(view, direction);
    }
    return direction;
}

bool Legs::isStuck(Vec3 position) {
    constexpr float interval = 1.5f;
    if (now() >= checkProgressAt_) {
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
    if (here && mesh.nearestPoint(*here + direction, 0.4f)) step(view, direction);
}

void Legs::step(Vec3 view, Vec3 direction) {
    constexpr float threshold = 0.38f;  // Splits the circle into eight equal sectors.
    const float ahead = dot(direction, normalized(flattened(view)));
    const float across = dot(direction, rightOf(view));
    if (ahead > threshold) hands_.hold(Key::w);
    if (ahead < -threshold) hands_.hold(Key::s);
    if (across > threshold) hands_.hold(Key::d);
    if (across < -threshold) hands_.hold(Key::a);
}

}  // namespace drive
