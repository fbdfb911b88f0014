#include "level_survey.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/platform/error.h"
#include "game/core/game_controller.h"
#include "game/core/layers.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float hipHeight = 0.75f;  // Metres, like the rest. Anything lower can be stepped over.
constexpr float headHeight = 1.6f;
constexpr float bodyRadius = 0.2f;
constexpr float footingSlack = 0.3f;
constexpr float noticedWithin = 60;

std::string describe(Vec3 point) {
    return fmt::format("[{:.1f}, {:.1f}]", point.x, point.z);
}

/// Either way, since a ray ignores what it starts inside.
std::optional<RayHit> obstacleBetween(Vec3 from, Vec3 to) {
    const auto hit = physics().raycastScenery(from, to - from, distance(from, to));
    return hit ? hit : physics().raycastScenery(to, from - to, distance(from, to));
}

class Survey {
public:
    std::vector<std::string> faults;

    void checkSoldier(const EnemyMeta& soldier) {
        const Vec3 spawn = soldier.enemyTransform->position();
        checkStandingRoom(spawn);
        if (!soldier.path) return;
        for (int i = 1; i < soldier.path->waypointCount(); ++i) {
            checkStandingRoom(soldier.path->waypoint(i));
            checkWay(soldier.path->waypoint(i - 1), soldier.path->waypoint(i));
        }
    }

    void checkArrival(const EnemyMeta& soldier, Vec3 start) {
        const Vec3 lift = axis::up * headHeight;
        const Vec3 spawn = soldier.enemyTransform->position();
        if (distance(spawn, start) > noticedWithin || obstacleBetween(start + lift, spawn + lift))
            return;
        faults.push_back(fmt::format("{} appears in view of the start", describe(spawn)));
    }

    void checkWay(Vec3 from, Vec3 to) {
        for (const float height : {hipHeight, headHeight}) {
            const auto hit = obstacleBetween(from + axis::up * height, to + axis::up * height);
            if (!hit) continue;
            faults.push_back(fmt::format("the way from {} to {} goes through {} at {}",
                                         describe(from), describe(to),
                                         hit->collider->object().path(), describe(hit->point)));
            return;
        }
    }

private:
    void checkStandingRoom(Vec3 feet) {
        const Vec3 hips = feet + axis::up * hipHeight;
        for (const Ref<Collider>& collider :
             physics().overlapSphere(hips, bodyRadius, mask::solid)) {
            if (collider->isTrigger()) continue;
            faults.push_back(
                fmt::format("{} is inside {}", describe(feet), collider->object().path()));
            return;
        }
        const auto ground = physics().raycastScenery(hips, -axis::up);
        if (ground && std::abs(ground->point.y - feet.y) <= footingSlack) return;
        faults.push_back(fmt::format("{} is not on the ground", describe(feet)));
    }
};

}  // namespace

std::vector<std::string> surveyLevel() {
    if (!hub().gameSceneController) throw Error("no level is open");
    const auto& locations =
        hub().gameSceneController->currentLevelMeta->locationWavesMeta.locationsMeta;
    const Vec3 start = locations.front().playerLevelMeta.GetStartPositionOnIndex(0)->position();

    Survey survey;
    bool present = true;  // The first wave is there before the player is.
    for (const SingleLocationWaveMeta& location : locations) {
        for (const EnemyLevelMetaPerWave& wave : location.soldierEnemiesMeta.perWaveMeta) {
            for (const EnemyMeta& soldier : wave.wavesMeta) {
                survey.checkSoldier(soldier);
                if (!present) survey.checkArrival(soldier, start);
            }
            present = false;
        }
        for (const EnemyLevelMetaPerWave& wave : location.HeliParams.perWaveMeta) {
            for (const EnemyMeta& vehicle : wave.wavesMeta) {
                for (int i = 1; vehicle.path && i < vehicle.path->waypointCount(); ++i) {
                    survey.checkWay(vehicle.path->waypoint(i - 1), vehicle.path->waypoint(i));
                }
            }
        }
    }
    return survey.faults;
}

}  // namespace drive
