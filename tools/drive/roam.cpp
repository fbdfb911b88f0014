/*
 * Opens play in the current level and then walks the player at random until the time is up or a
 * check fails. roam refuses levels that cannot be walked, taps "Start" until play begins and hands
 * over to Walker. Each walk there is a turn followed by a push forward, and every frame of both
 * goes through step, which holds the checks on ground, fence and level. A walk that gets nowhere
 * leads to escape, and the starting points of recent walks show whether he is penned in.
 */
#include "roam.h"

#include <algorithm>
#include <cmath>

#include "autoplay/hands.h"
#include "content/levels/level_file.h"
#include "content/places/place.h"
#include "content/templates/rigs/rigs.h"
#include "driver.h"
#include "engine/platform/error.h"
#include "engine/render/camera.h"
#include "engine/scene/chance.h"
#include "engine/scene/scene.h"
#include "game/core/game_controller.h"
#include "game/enemies/animals/animal_controller.h"
#include "game/enemies/common_enemy_behaviour.h"
#include "game/enemies/soldiers/enemy_soldier.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"
#include "game/player/all_game_controllers.h"
#include "game/weapons/weapon_controller.h"
#include "screen_search.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float turnTime = 0.4f;       // Seconds to face the next way.
constexpr float walkTime = 2;          // Seconds of pushing that way.
constexpr float jumpChance = 0.02f;    // In each frame of walking.
constexpr float leastProgress = 0.3f;  // Metres in a walk that shows that he is not held.
constexpr float sinkAllowed = 1;       // Metres below the land.
constexpr int escapeTries = 8;         // Ways to try, all round, once he is held.
constexpr std::size_t penLegs = 10;    // Walks that all end within the pen are a trap.
constexpr float penRadius = 3;         // Metres.
constexpr float startPatience = 20;    // Seconds for the briefing to be closed.

using Outline = std::vector<Vec2>;

// Counts the edges that a ray from the point towards greater x crosses; an odd count means inside.
// With corners (0,0), (4,0), (4,4), (0,4) and the point (1,2), the edge at x = 4 flips the result
// and the one at x = 0 does not, so it is inside. An outline without corners holds nothing.
bool isInside(const Outline& corners, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 a = corners[i], b = corners[j];
        // The ends must lie on different sides of the point's height, which also keeps the
        // division below from having a zero divisor.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

std::string describe(Vec3 point) {
    return fmt::format("[{:.1f}, {:.1f}, {:.1f}]", point.x, point.y, point.z);
}

/// Nobody shoots at him, so that he can walk for as long as he likes.
void clearEnemies() {
    for (CommonEnemyBehaviour* enemy : scene().findAll<CommonEnemyBehaviour>()) {
        destroy(enemy->object());
    }
    for (EnemySoldier* soldier : scene().findAll<EnemySoldier>()) destroy(soldier->object());
    for (AnimalController* animal : scene().findAll<AnimalController>()) {
        destroy(animal->object());
    }
}

class Walker {
public:
    Walker(Driver& driver, const std::string& place)
        : driver_(driver), land_(content::terrainOf(place)), random_(Random(chance()).bits()) {
        for (const DataNode& corner :
             DataNode::load(fmt::format("places/{}.json", place))["boundary"].items()) {
            fence_.push_back(corner.vec2());
        }
    }

    void walkFor(float seconds) {
        // Counts the planned 2.4 s of each walk, so 10 seconds make five walks. The time that
        // escapes take is not counted, and a walk once begun is finished.
        for (float walked = 0; walked < seconds; walked += turnTime + walkTime) {
            const Vec3 from = feet();
            const float progress = walkOnce(random_.range(0.0f, 360.0f));
            covered_ += progress;
            if (progress < leastProgress) {
                ++held_;
                if (!escape()) throw Error("the player is stuck at {}", describe(feet()));
            }
            // The point from before the walk is kept, even if an escape has moved him since.
            remember(from);
        }
        fmt::print("walked {:.0f} m; held {} times; ended at {}\n", covered_, held_,
                   describe(feet()));
    }

private:
    /// Gives how far he got.
    float walkOnce(float heading) {
        const Vec3 way = euler(0, heading, 0) * axis::forward;
        for (float t = 0; t < turnTime; t += Driver::frameLength) {
            // The view is read again in each frame, so the turn is steered from where he looks
            // now.
            hands_.turnTowards(Camera::main()->forward(), way);
            step();
        }
        // Measured only after the turn, and in a straight line from start to end, so walking out
        // and back counts as little progress.
        const Vec3 from = feet();
        for (float t = 0; t < walkTime; t += Driver::frameLength) {
            hands_.hold(Key::w);
            if (random_.range(0.0f, 1.0f) < jumpChance) hands_.press(Key::space);
            step();
        }
        return distance(flattened(from), flattened(feet()));
    }

    // Tries headings 45 degrees apart, from 0 to 315, and stops at the first that gets him far
    // enough. Each try starts from wherever the last one left him.
    bool escape() {
        for (int i = 0; i < escapeTries; ++i) {
            if (walkOnce(360.0f * i / escapeTries) >= leastProgress) return true;
        }
        return false;
    }

    // Keeps a sliding window of the last ten starts and gives no verdict until it is full. This
    // finds a pit that is wide enough for each walk to make progress but has no way out.
    void remember(Vec3 from) {
        ends_.push_back(flattened(from));
        if (ends_.size() > penLegs) ends_.erase(ends_.begin());
        if (ends_.size() < penLegs) return;
        Vec3 middle{};
        // The middle is the mean of the starts. One start more than 3 m from it is enough to show
        // that he gets about.
        for (const Vec3& end : ends_) middle += end / float(ends_.size());
        const auto within = [&](Vec3 end) { return distance(end, middle) <= penRadius; };
        if (std::ranges::all_of(ends_, within)) {
            throw Error("the player cannot get out of the pit at {}", describe(feet()));
        }
    }

    // Enemies are cleared in every frame, so those that appear during the walk go too. The checks
    // come after the frame because they judge the position that it produced.
    void step() {
        clearEnemies();
        hands_.act();
        driver_.runFrame();
        const Vec3 at = feet();
        // With the land at a height of 5 m, he may sink to 4 m before it counts as a fall.
        if (at.y < land_.groundAt({at.x, at.z}).y - sinkAllowed) {
            throw Error("the player fell through the ground at {}", describe(at));
        }
        if (!isInside(fence_, {at.x, at.z})) {
            throw Error("the player left the fenced ground at {}", describe(at));
        }
        const GameSceneController& level = *hub().gameSceneController;
        if (!level.isPlaying()) throw Error("the level ended while the player walked");
    }

    // The controller's position lies a rig's height above the feet. The current controller is
    // looked up at each call, so a change of rig is followed.
    static Vec3 feet() {
        const AllGameControllers& rigs = *hub().refAllController;
        return rigs.getCurrentController().position() -
               axis::up * content::rigHeight(rigs.getCurrentControllerId());
    }

    Driver& driver_;
    const content::Terrain& land_;
    Outline fence_;
    Random random_;
    Hands hands_;
    std::vector<Vec3> ends_;  ///< Where the last walks began.
    float covered_ = 0;       ///< Metres, as the crow flies, in the walks that were not escapes.
    // Counts the random walks that fell short, not the tries to escape.
    int held_ = 0;
};

}  // namespace

void roam(Driver& driver, float seconds) {
    const auto& level = hub().gameSceneController;
    if (!level) throw Error("no level is open");
    const auto file = content::levelFile(hub().SelectedMission, hub().SelectedLevel);
    if (!file) throw Error("this level has no file");
    if (!content::rigWalks(hub().refAllController->getCurrentControllerId()) ||
        !level->currentLevelMeta->isControllerMoveable) {
        throw Error("the player does not walk in this level");
    }
    // The condition also does the work: each time it is asked, it either taps or runs a frame, and
    // play is looked for again at the next call.
    const bool started = driver.runUntil(
        [&] {
            if (level->isPlaying()) return true;
            // None while the briefing is not up yet, or once it has gone.
            const std::optional<Vec2> point = openTouchPointOf("Start");
            point ? driver.tap(*point) : driver.runFrame();
            return false;
        },
        startPatience);
    if (!started) throw Error("the level did not start within {} s", startPatience);
    // The place names both the terrain and the file that holds the fence.
    Walker(driver, (*file)["place"].text()).walkFor(seconds);
}

}  // namespace drive
