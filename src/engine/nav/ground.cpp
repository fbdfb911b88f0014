#include "engine/nav/ground.h"

#include "engine/physics/physics.h"

namespace engine {

Vec3 onGround(Vec3 feet) {
    constexpr float highestStep = 0.7f;
    constexpr float deepestDrop = 5;
    const Vec3 knee = feet + axis::up * highestStep;
    std::optional<RayHit> hit = physics().raycastScenery(knee, -axis::up, deepestDrop);
    // Nothing beneath: it may have been put down inside a hill.
    if (!hit) hit = physics().raycastScenery(knee + axis::up * deepestDrop, -axis::up, deepestDrop);
    return hit ? Vec3{feet.x, hit->point.y, feet.z} : feet;
}

}  // namespace engine
