/*
 * Flies an air strike in two phases. fly() sends the jets along a heading, waits for them to pass,
 * then drops a timed line of bombs. livingEnemies() is asked twice, first for the heading and
 * later for the marks, and fillLine() adds unmarked points when there are few. Each AerialBomb
 * then moves itself from release_ to impact, following its mark if it has one, and does its damage
 * on arrival.
 */
#include "game/weapons/bombing_run.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/enemies/alarm.h"
#include "game/enemies/common_enemy_behaviour.h"
#include "game/player/current_rig.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t fewestBombs = 6;
constexpr float bombSpacing = 7;      // Metres.
constexpr float safeDistance = 22;    // Metres from the player to the first bomb that has no mark.
constexpr float altitude = 20;        // Metres above the player.
constexpr float approachTime = 1.7f;  // Seconds until the jets are overhead.
constexpr float stickTime = 1;        // Seconds from the first bomb to the last.
constexpr float bombThrow = 25;       // Metres that a bomb carries on while it falls.

struct AimPoint {
    Ref<CommonEnemyBehaviour> mark;
    Vec3 at;
};

std::vector<AimPoint> livingEnemies() {
    std::vector<AimPoint> points;
    for (CommonEnemyBehaviour* enemy : scene().findAll<CommonEnemyBehaviour>()) {
        if (!enemy->isDead) points.push_back({enemy, enemy->position()});
    }
    return points;
}

/// Towards the middle of the enemies, or where the player looks if there are none.
Vec3 headingOver(const std::vector<AimPoint>& enemies, Vec3 player) {
    Vec3 sum;
    // The sum of the offsets points the same way as their mean, so no division is needed.
    for (const AimPoint& enemy : enemies) sum += enemy.at - player;
    if (enemies.empty() && Camera::main()) sum = Camera::main()->forward();
    return lookRotation(flattened(sum)) * axis::forward;
}

void fillLine(std::vector<AimPoint>& points, Vec3 player, Vec3 heading) {
    // Four enemies leave room for two more points, at 22 and 29 metres. With six or more, nothing
    // is added.
    for (float along = safeDistance; points.size() < fewestBombs; along += bombSpacing) {
        const Vec3 at = player + heading * along;
        const auto ground = physics().raycastScenery(at + axis::up * altitude, -axis::up);
        points.push_back({{}, ground ? ground->point : at});
    }
    // Sorts by distance along the heading, so that the bombs fall in the direction of flight.
    std::ranges::stable_sort(points, {},
                             [&](const AimPoint& point) { return dot(point.at, heading); });
}

}  // namespace

void AerialBomb::onFrame() {
    if (mark) impact = mark->position();
    age_ += deltaTime();
    const float share = clamp01(age_ / fallTime);
    Vec3 next = lerp(release_, impact, share);
    // Halfway through its time the bomb has covered half the ground but a quarter of the height,
    // like a falling body.
    next.y = lerp(release_.y, impact.y, share * share);
    if (next != position()) object().lookAt(next);
    object().setPosition(next);
    if (share < 1) return;

    spawn(explosion, impact + axis::up * 0.3f);
    alertEnemies();
    if (mark) mark->ApplyDamage(damage);
    destroy(object());
}

Routine BombingRun::fly() {
    const Vec3 player = currentRig()->position();
    const Vec3 heading = headingOver(livingEnemies(), player);
    const Vec3 overhead = player + axis::up * altitude;
    // Starts 119 metres back, 70 times 1.7, so that at jetSpeed it is overhead after approachTime.
    destroy(spawn(flight, overhead - heading * jetSpeed * approachTime, lookRotation(heading)), 9);
    co_await seconds(approachTime + 0.2f);

    // Enemies may have died or moved during the wait; player and heading stay as they were.
    std::vector<AimPoint> points = livingEnemies();
    fillLine(points, player, heading);
    for (const AimPoint& point : points) {
        const Vec3 release = flattened(point.at - heading * bombThrow) + axis::up * overhead.y;
        AerialBomb& falling = spawn(bomb, release, lookRotation(heading)).require<AerialBomb>();
        falling.mark = point.mark;
        falling.impact = point.at;
        // Six points come a sixth of a second apart.
        co_await seconds(stickTime / static_cast<float>(points.size()));
    }
}

}  // namespace game
