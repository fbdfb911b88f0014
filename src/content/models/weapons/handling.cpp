/*
 * Supplies the holds and motions that weapon designs share. Keys give an offset and a turn from
 * rest at phases from 0 to 1, and helpers such as `held`, `stroke` and `jolt` make the keys that
 * whole motions are put together from. One motion may have several paths for the same part, so
 * that a jolt can lie over a slower pose. `changing` moves the parts that `addMagazine` sets up.
 */
#include "content/models/weapons/handling.h"

namespace content::weapons {

using namespace engine;

namespace {

constexpr Vec3 holsteredTurn{38, -18, 20};

Vec3 holstered(float depth) {
    return {outOfSight.x, -depth, outOfSight.z};
}

}  // namespace

Hold underForeEnd(Vec3 at, Vec2 size, std::string part) {
    return {at, {8, 90, 90}, {Fingers::cradling, {size.y / 2, size.x / 2}}, std::move(part)};
}

Hold overRightFist() {
    return {{0, -22, 8}, {18, 18, 0}, {Fingers::cupped, {22, 32}}};
}

Hold pinching(Vec3 at, std::string part) {
    return {at + Vec3{-8, -22, 0}, {-15, 35, -15}, {Fingers::closed, {7, 14}}, std::move(part)};
}

Hold atPouch() {
    return {{-160, -400, 20}, {10, 30, 0}, {Fingers::closed, {7, 14}}, view};
}

std::vector<Key> held(float from, float to, Vec3 move, Vec3 turn) {
    return {{from, move, turn}, {to, move, turn}};
}

std::vector<Key> stroke(float from, float to, Vec3 move, Vec3 turn) {
    // Reaches the full offset halfway and returns to rest: in `pumping`, from 0.05 to 0.85, the
    // pump is fully back at 0.45.
    return {{from}, {lerp(from, to, 0.5f), move, turn}, {to}};
}

Path jolt(float phase, Vec3 move) {
    // Peaks 0.01 after `phase` and is over 0.09 after it, so `phase` should lie between 0.02 and
    // 0.91.
    return {frame, {{phase - 0.02f}, {phase + 0.01f, move, {-2, 0, 0}}, {phase + 0.09f}}};
}

Path presented(float from, float to) {
    return {frame, {{from, {50, 42, 60}, {-10, -7, -24}}, {to, {46, 46, 60}, {-7, -9, -18}}}};
}

Motion drawing(float depth) {
    return {
        clip::ready,
        frames(15),
        {{frame,
          {{0, holstered(depth), holsteredTurn}, {0.7f, {0, 6, 0}, {-2, 0, -3}, Ease::outCubic}}}}};
}

Motion holstering(float depth) {
    return {
        clip::hide, frames(12), {{frame, {{1, holstered(depth), holsteredTurn, Ease::inSine}}}}};
}

Motion drawingWith(std::string loose) {
    Motion motion = drawing();
    motion.paths.push_back({std::move(loose), {{0, outOfSight}}});
    return motion;
}

Motion holsteringWith(std::string loose) {
    Motion motion = holstering();
    motion.paths.push_back({std::move(loose), {{1, outOfSight}}});
    return motion;
}

Motion recoil(float seconds, float back, float climb) {
    // With 26 back and 9 of climb the gun rises 5.4, moves back 26 and pitches by 9 within a fifth
    // of the motion; the rest is recovery.
    const Key kick{0.2f, {0, climb * 0.6f, -back}, {-climb, 0, -climb * 0.25f}, Ease::outCubic};
    return {clip::fire, seconds, {{frame, {kick}}}};
}

Motion breathing() {
    return {.name = clip::idle,
            .seconds = 1.2f,
            .paths = {{frame, stroke(0, 1, {1, 4, 0}, {-1, 0, 0})}},
            .wrap = Wrap::loop};
}

void addMagazine(Design& design, const Shape& shape, Vec3 well) {
    // A part without a shape carries both magazines, so keys for `magazinePath` move them
    // together.
    design.parts.push_back({magazinePath, {}, well});
    design.parts.push_back({part::magazine, shape, well, magazinePath});
    design.parts.push_back({spentMagazine, shape, well, magazinePath, true});
}

Motion changing(const MagazineChange& change) {
    // With cocking, the magazine is home by 0.66 and the hand stays on it until 0.69, which leaves
    // time to reach the cocking part by 0.78.
    const float seated = change.cocking ? 0.66f : 0.76f;
    const Vec3 pouch{-40, -480, -120}, tumbled{25, 0, -20};
    const Path magazine{magazinePath,
                        {{0.16f},
                         {0.24f, change.out},
                         {0.38f, pouch, tumbled, Ease::inSine},
                         {0.44f, pouch, tumbled},
                         {seated - 0.06f, change.out, {}, Ease::outSine},
                         {seated, {}, {}, Ease::inCubic}}};
    Motion motion{.name = clip::reload,
                  .seconds = change.seconds,
                  .paths = {presented(0.14f, 0.86f), magazine, jolt(0.18f, {0, -8, 0}),
                            jolt(seated, {3, 14, 0})},
                  .left = {{0.13f, change.hold}, {seated + 0.03f, change.hold}},
                  .showings = {{spentMagazine, 0, 0.98f}}};
    if (change.cocking) {
        // The hand's hold ends at 0.86, just after the full pull, and the part is home at 0.88,
        // where the jolt is timed.
        const Key pulled{0.85f, {0, 0, -change.cockingTravel}};
        motion.paths.push_back({change.cocking->part, {{0.78f}, pulled, {0.88f}}});
        motion.paths.push_back(jolt(0.88f, {0, 0, 10}));
        motion.left.push_back({0.78f, *change.cocking});
        motion.left.push_back({0.86f, *change.cocking});
    }
    return motion;
}

Motion pumping(float seconds, float travel) {
    return {clip::cycle,
            seconds,
            {{pump, stroke(0.05f, 0.85f, {0, 0, -travel})},
             {frame, stroke(0, 1, {0, 10, -14}, {-4, -2, -7})}}};
}

Motion hurried(Motion motion, float share) {
    for (Path& path : motion.paths) {
        // Added before the scaling, this rest key lands on `share`: with 0.8 the path is at rest
        // by 0.8 instead of drifting until 1. The length in seconds is unchanged. It suits motions
        // that end at rest.
        path.keys.push_back({1});
        for (Key& key : path.keys) key.phase *= share;
    }
    for (Reach& reach : motion.left) reach.phase *= share;
    for (Reach& reach : motion.right) reach.phase *= share;
    return motion;
}

}  // namespace content::weapons
