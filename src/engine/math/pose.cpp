/*
 * Undoes a pose in reverse order: the move, the turn, then the scale.
 */
#include "engine/math/pose.h"

namespace engine {

Vec3 Pose::toLocal(Vec3 point) const {
    Vec3 local = inverted(rotation) * (point - position);
    for (int i = 0; i < 3; ++i) local[i] = scale[i] == 0 ? 0 : local[i] / scale[i];
    return local;
}

}  // namespace engine
