/*
 * Collects the keys and the mouse motion wanted for a frame and posts only what changed since the
 * last one. Callers must ask again each frame for a key to stay down, and must call `act` once a
 * frame, after all requests.
 */
#include "autoplay/hands.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace drive {

using namespace engine;

namespace {

constexpr float fastestTurn = 7;    // Degrees a frame: 210 a second.
constexpr float eagerness = 0.45f;  // The share of the remaining angle that one frame covers.

/// Degrees right of north, and up.
Vec2 headingOf(Vec3 direction) {
    return {toDegrees(std::atan2(direction.x, direction.z)),
            toDegrees(std::atan2(direction.y, length(flattened(direction))))};
}

Vec2 turnBetween(Vec2 from, Vec2 to) {
    return {deltaAngle(from.x, to.x), to.y - from.y};
}

}  // namespace

// With nothing wanted any more, `act` releases each key that is still down, so none stays stuck.
Hands::~Hands() {
    wanted_.clear();
    counts_ = {};
    act();
}

void Hands::press(Key key) {
    if (key == Key::wheelUp || key == Key::wheelDown) {
        input().post(WheelEvent{key == Key::wheelUp ? 1.0f : -1.0f});
    } else if (!down_.contains(key)) {
        // Only a key that is up gets held. One that is down is left out of the wanted set, so
        // calls in successive frames alternate between down and up.
        hold(key);
    }
}

void Hands::turnTowards(Vec3 view, Vec3 direction) {
    const Vec2 heading = headingOf(view);
    feelSensitivity(heading);
    Vec2 turn = turnBetween(heading, headingOf(direction)) * eagerness;
    // A turn of 10 degrees moves 4.5 in this frame; one of 30 would move 13.5 and is cut to 7.
    if (length(turn) > fastestTurn) turn = normalized(turn) * fastestTurn;
    counts_ = glm::round(turn / degreesPerCount_);
    lastHeading_ = heading;
}

void Hands::feelSensitivity(Vec2 heading) {
    constexpr float fewestCounts = 8;  // Below this, recoil and sway drown the turn.
    if (std::abs(lastCounts_.x) < fewestCounts) return;
    const float felt = turnBetween(lastHeading_, heading).x / lastCounts_.x;
    // A view that turned against the mouse was moved by something else and teaches nothing. The
    // clamp and the blend keep one odd frame from spoiling the estimate.
    if (felt > 0) degreesPerCount_ = lerp(degreesPerCount_, std::clamp(felt, 0.005f, 0.5f), 0.3f);
}

void Hands::act() {
    for (Key key : down_) {
        if (!wanted_.contains(key)) input().post(KeyEvent{key, false});
    }
    for (Key key : wanted_) {
        if (!down_.contains(key)) input().post(KeyEvent{key, true});
    }
    down_ = std::exchange(wanted_, {});

    if (counts_ != Vec2{}) input().post(MouseMoveEvent{screen().size() * 0.5f, counts_});
    lastCounts_ = std::exchange(counts_, {});
}

}  // namespace drive
