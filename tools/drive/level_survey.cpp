/*
 * Judges whether enemies stand, walk and appear fairly in the open level, by casting rays and
 * spheres against its scenery. `Survey` holds the shared checks, each of which appends a sentence
 * to `faults` when it fails. The survey runs them over the level's planned waves, the arrival
 * watch over whoever newly appears in each frame, and the search for hideouts over a grid of
 * points. The scenery must be in place before any of them runs.
 */
#include "level_survey.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/platform/error.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/core/layers.h"
#include "game/enemies/animals/animal_controller.h"
#include "game/enemies/machines/destruction_vehicle.h"
#include "game/enemies/machines/heli_ai.h"
#include "game/enemies/soldiers/enemy_soldier.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"
#include "game/player/all_game_controllers.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float hipHeight = 0.75f;  // Metres, like the rest. Anything lower can be stepped over.
constexpr float headHeight = 1.6f;
constexpr float bodyRadius = 0.2f;
constexpr float footingSlack = 0.3f;
constexpr float seenFromStartWithin = 60;  ///< Metres, for the waves after the first.
constexpr float roofWithin = 6;      ///< Metres over the head: one who appears under it came out.
constexpr float hideoutSpacing = 1;  ///< Metres between the places that `hideouts` tries.

std::string describe(Vec3 point) {
    return fmt::format("[{:.1f}, {:.1f}]", point.x, point.z);
}

/// Either way, since a ray ignores what it starts inside. The fence round the place hides nothing.
std::optional<RayHit> obstacleBetween(Vec3 from, Vec3 to) {
    const auto blocks = [](const std::optional<RayHit>& hit) {
        return hit && hit->collider->object().layer() != layer::barrier;
    };
    auto hit = physics().raycastScenery(from, to - from, distance(from, to));
    if (blocks(hit)) return hit;
    const auto back = physics().raycastScenery(to, from - to, distance(from, to));
    // A hit from the forward ray is preferred, so the reported point is normally the side that
    // faces `from`.
    return blocks(back) ? back : std::nullopt;
}

// The checks return nothing: an empty `faults` means that all of them passed. Use a new `Survey`
// wherever one place is to be judged by itself.
class Survey {
public:
    std::vector<std::string> faults;

    /// Feet that have room for a body, on the ground.
    void checkStandingRoom(Vec3 feet) {
        const Vec3 hips = feet + axis::up * hipHeight;
        // The sphere spans heights from 0.55 to 0.95 m over the feet, so kerbs and other low
        // things don't count as being in the way.
        for (const Ref<Collider>& collider :
             physics().overlapSphere(hips, bodyRadius, mask::solid)) {
            // Triggers are volumes that a body can pass through, so standing in one is no fault.
            if (collider->isTrigger()) continue;
            faults.push_back(
                fmt::format("{} is inside {}", describe(feet), collider->object().path()));
            return;
        }
        // Cast from the hips so that ground slightly above the feet is found too. Feet at a height
        // of 2.0 pass with ground anywhere from 1.7 to 2.3.
        const auto ground = physics().raycastScenery(hips, -axis::up);
        if (ground && std::abs(ground->point.y - feet.y) <= footingSlack) return;
        faults.push_back(fmt::format("{} is not on the ground", describe(feet)));
    }

    void checkSoldier(const EnemyMeta& soldier) {
        const Vec3 spawn = soldier.enemyTransform->position();
        checkStandingRoom(spawn);
        if (!soldier.path) return;
        // Starts at 1 because each step looks at a waypoint and the way to it from the one before.
        // A path with fewer than two waypoints adds nothing.
        for (int i = 1; i < soldier.path->waypointCount(); ++i) {
            checkStandingRoom(soldier.path->waypoint(i));
            checkWay(soldier.path->waypoint(i - 1), soldier.path->waypoint(i));
        }
    }

    void checkArrival(const EnemyMeta& soldier, Vec3 start) {
        const Vec3 lift = axis::up * headHeight;
        const Vec3 spawn = soldier.enemyTransform->position();
        // The distance is tested first, which spares the rays for anyone too far away to matter.
        const bool seen = distance(spawn, start) <= seenFromStartWithin &&
                          !obstacleBetween(start + lift, spawn + lift);
        if (seen) faults.push_back(fmt::format("{} appears in view of the start", describe(spawn)));
    }

    void checkWay(Vec3 from, Vec3 to) {
        // Two heights are needed: a low wall stops the hips but not the head, and a beam the
        // reverse. The first one blocked is reported and ends the check, so a way gives one fault
        // at most.
        for (const float height : {hipHeight, headHeight}) {
            const auto hit = obstacleBetween(from + axis::up * height, to + axis::up * height);
            if (!hit) continue;
            faults.push_back(fmt::format("the way from {} to {} goes through {} at {}",
                                         describe(from), describe(to),
                                         hit->collider->object().path(), describe(hit->point)));
            return;
        }
    }
};

/// Someone or something that has just appeared, and the points of it that would catch the eye.
struct Newcomer {
    Ref<Object> root;
    // The order matters: the last spot must be the highest, as the test for a roof starts from it.
    std::vector<Vec3> spots;
    float noticedWithin;  ///< Metres: `figureNoticedWithin` or `machineNoticedWithin`.
    bool stands;          ///< On its feet, rather than in a machine.
};

// Takes a fresh list of all who exist now, with no memory of earlier calls. `ArrivalWatch` finds
// the newcomers by comparing it with the roots it already knows.
std::vector<Newcomer> everyoneInTheLevel() {
    std::vector<Newcomer> found;
    for (EnemySoldier* soldier : scene().findAll<EnemySoldier>()) {
        const Vec3 feet = soldier->position();
        found.push_back({soldier->object(),
                         {feet + axis::up * hipHeight, feet + axis::up * headHeight},
                         figureNoticedWithin,
                         true});
    }
    for (AnimalController* animal : scene().findAll<AnimalController>()) {
        Object& root = animal->object();
        found.push_back({root,
                         {root.child("Trunk").position(), root.child("Head").position()},
                         figureNoticedWithin,
                         true});
    }
    const auto addMachine = [&](Object& root) {
        // A machine is judged by a single spot, one metre above its root.
        found.push_back({root, {root.position() + axis::up}, machineNoticedWithin, false});
    };
    // An emplacement's gun rises from the pit that was there all along.
    for (DestructionVehicle* vehicle : scene().findAll<DestructionVehicle>()) {
        addMachine(vehicle->object());
    }
    for (HeliAI* spotter : scene().findAll<HeliAI>()) addMachine(spotter->object());
    return found;
}

bool isUnderRoof(Vec3 point) {
    return physics().raycastScenery(point, axis::up, roofWithin).has_value();
}

/// The scenery or the land under a point, or the point itself over the void.
Vec3 groundUnder(Vec3 point) {
    constexpr float high = 80;  // Metres: above every roof.
    const auto hit = physics().raycastScenery({point.x, high, point.z}, -axis::up);
    return hit ? hit->point : point;
}

bool hasStandingRoom(Vec3 feet) {
    Survey survey;
    survey.checkStandingRoom(feet);
    return survey.faults.empty();
}

/// Under a roof, or with hips and head out of sight of every eye within `reach`.
bool isUnseen(Vec3 feet, const std::vector<Vec3>& eyes, float reach) {
    // An eye sees the place if either height is in reach and unobstructed, so cover that hides the
    // hips alone isn't enough.
    const auto sees = [&](Vec3 eye) {
        return std::ranges::any_of(std::array{hipHeight, headHeight}, [&](float height) {
            const Vec3 spot = feet + axis::up * height;
            return distance(eye, spot) <= reach && !obstacleBetween(eye, spot);
        });
    };
    return isUnderRoof(feet + axis::up * headHeight) || std::ranges::none_of(eyes, sees);
}

/// Those of `found` from which a step to any side is among `found` too.
std::vector<Vec3> withRoomToSpare(const std::vector<Vec3>& found) {
    const auto isFound = [&](float x, float z) {
        return std::ranges::any_of(found, [&](Vec3 point) {
            // Half a spacing of tolerance absorbs rounding in the grid's coordinates without
            // reaching the next point. Height isn't compared, so neighbours on a slope or a step
            // still count.
            return std::abs(point.x - x) < hideoutSpacing / 2 &&
                   std::abs(point.z - z) < hideoutSpacing / 2;
        });
    };
    std::vector<Vec3> safe;
    for (const Vec3& point : found) {
        if (isFound(point.x - hideoutSpacing, point.z) &&
            isFound(point.x + hideoutSpacing, point.z) &&
            isFound(point.x, point.z - hideoutSpacing) &&
            isFound(point.x, point.z + hideoutSpacing)) {
            safe.push_back(point);
        }
    }
    return safe;
}

/// Checks everyone who appears in the level, from where the player is at that moment, for as long
/// as the level lasts.
class ArrivalWatch : public Component {
public:
    void onCreate() override {
        // Those already present are noted without being judged, so that only later arrivals can be
        // faulted.
        for (const Newcomer& present : everyoneInTheLevel()) seen_.push_back(present.root);
    }

    void onLateFrame() override {
        // A reference turns false once its object is gone. Dropping these keeps the list from
        // growing through a long level.
        std::erase_if(seen_, [](const Ref<Object>& known) { return !known; });
        for (const Newcomer& newcomer : everyoneInTheLevel()) {
            if (std::ranges::find(seen_, newcomer.root) != seen_.end()) continue;
            // Noted whatever the verdict, so each newcomer is judged once, in the frame that first
            // finds it, and not again when it walks into view later.
            seen_.push_back(newcomer.root);
            for (const std::string& fault : faultsOf(newcomer)) logError("{}", fault);
        }
    }

private:
    static std::vector<std::string> faultsOf(const Newcomer& newcomer) {
        const Vec3 at = newcomer.root->position();
        Survey survey;
        // The test is made for a body on its feet. A machine may be in the air and is judged by
        // sight alone.
        if (newcomer.stands) survey.checkStandingRoom(at);
        const AllGameControllers& rigs = *hub().refAllController;
        // The eye is the camera of the controller now in use, so the verdict holds for the
        // player's view at this moment.
        const Vec3 eye = rigs.allControllersCameras[rigs.getCurrentControllerId()]->position();
        const auto seen = [&](Vec3 spot) {
            return distance(eye, spot) <= newcomer.noticedWithin && !obstacleBetween(eye, spot);
        };
        if (std::ranges::any_of(newcomer.spots, seen) && !isUnderRoof(newcomer.spots.back())) {
            // The eye's height is given less `headHeight`, which `hideouts` adds again to its
            // watchers, so a reported place can serve there as a watcher.
            survey.faults.push_back(
                fmt::format("in sight of the player, {:.0f} m away at [{:.1f}, {:.1f}, {:.1f}]",
                            distance(eye, at), eye.x, eye.y - headHeight, eye.z));
        }
        for (std::string& fault : survey.faults) {
            fault = fmt::format("unfair arrival of {}: {}, at {}, {:.1f} s into the level",
                                newcomer.root->name, fault, describe(at),
                                hub().gameSceneController->elapsedTime);
        }
        return survey.faults;
    }

    std::vector<Ref<Object>> seen_;
};

}  // namespace

std::vector<std::string> surveyLevel() {
    if (!hub().gameSceneController) throw Error("no level is open");
    const auto& locations =
        hub().gameSceneController->currentLevelMeta->locationWavesMeta.locationsMeta;
    // Needs at least one location, since `front` on an empty list is undefined.
    const Vec3 start = locations.front().playerLevelMeta.GetStartPositionOnIndex(0)->position();

    Survey survey;
    // Declared outside both loops so that one wave in the whole level is excused. The first wave
    // of a second location is checked for arrival like any other.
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
                // The path is tested in the loop's condition, so a vehicle without one is passed
                // over. Vehicles get no check of standing room.
                for (int i = 1; vehicle.path && i < vehicle.path->waypointCount(); ++i) {
                    survey.checkWay(vehicle.path->waypoint(i - 1), vehicle.path->waypoint(i));
                }
            }
        }
    }
    return survey.faults;
}

std::vector<Vec3> hideouts(Vec2 near, float radius, const std::vector<Vec3>& watchers,
                           float reach) {
    std::vector<Vec3> eyes;
    eyes.reserve(watchers.size());
    for (const Vec3& watcher : watchers) {
        // A height above 0 is taken as where the watcher's feet are; anything else is replaced by
        // the ground there.
        eyes.push_back((watcher.y > 0 ? watcher : groundUnder(watcher)) + axis::up * headHeight);
    }
    std::vector<Vec3> found;
    for (float x = -radius; x <= radius; x += hideoutSpacing) {
        for (float z = -radius; z <= radius; z += hideoutSpacing) {
            // Cuts the square grid down to a circle. With a radius of 2, the point (2, 0) stays
            // and the corner (2, 2) goes, as 8 is more than 4.
            if (x * x + z * z > radius * radius) continue;
            const Vec3 feet = groundUnder({near.x + x, 0, near.y + z});
            if (hasStandingRoom(feet) && isUnseen(feet, eyes, reach)) found.push_back(feet);
        }
    }
    // Must wait until the whole grid has been tried, as it looks at neighbours on all sides.
    // Points on the circle's edge lack an outer neighbour, so with a radius of 2 the point (2, 0)
    // is dropped and (1, 0) can stay.
    std::vector<Vec3> safe = withRoomToSpare(found);
    const Vec3 centre{near.x, 0, near.y};
    // Nearness is measured on the flat, so a hideout high up isn't put behind one at the same
    // distance below.
    std::ranges::sort(safe, {}, [&](Vec3 point) { return distance(flattened(point), centre); });
    return safe;
}

void watchArrivals() {
    if (!hub().gameSceneController) throw Error("no level is open");
    scene().create("ArrivalWatch").add<ArrivalWatch>();
}

}  // namespace drive
