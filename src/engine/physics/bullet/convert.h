#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/rotation.h"

// Bullet's arithmetic is the same in either handedness, so numbers cross over as they are.
namespace engine {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion toBullet(Quat turn) {
    return {turn.x, turn.y, turn.z, turn.w};
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat fromBullet(const btQuaternion& turn) {
    return {turn.w(), turn.x(), turn.y(), turn.z()};
}

}  // namespace engine
