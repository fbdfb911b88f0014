#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

namespace engine {

/// How a joint may turn, in degrees from the pose in which its object was created.
struct JointLimits {
    enum class Kind { ball, hinge };

    Kind kind = Kind::ball;
    Vec3 direction = axis::up;  ///< In the object's own axes: along the limb, or the hinge's pin.
    float swing = 40;           ///< Ball: away from `direction`.
    float twist = 20;           ///< Ball: about `direction`, either way.
    float low = 0;              ///< Hinge: as `aroundAxis(direction, degrees)` turns.
    float high = 0;

    static JointLimits ball(Vec3 limb, float swing, float twist) {
        return {.kind = Kind::ball, .direction = limb, .swing = swing, .twist = twist};
    }
    static JointLimits hinge(Vec3 pin, float low, float high) {
        return {.kind = Kind::hinge, .direction = pin, .low = low, .high = high};
    }
};

/// Hangs its object's body, at the object's origin, from the nearest body above it in the tree.
/// It costs nothing until its body turns dynamic, and holds nothing while there is no body above.
class Joint : public Component {
public:
    JointLimits limits;

    explicit Joint(JointLimits jointLimits = {}) : limits(jointLimits) {}

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    /// The body that it hangs from, or null.
    Rigidbody* connectedBody() const;
    /// The world rotation that its object would have if the joint were not bent.
    Quat restRotation() const;

private:
    void tellBody(Joint* joint);

    std::optional<Quat> rest_;  ///< Relative to the connected body, if there was one at creation.
};

}  // namespace engine
