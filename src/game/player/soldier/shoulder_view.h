#pragma once

#include "engine/scene/object.h"

namespace game {

class PayerCamera;

/// Frames the third-person view. It holds the follower's target over the soldier's shoulder and
/// along his aim, keeps the camera out of walls, and leans his body into the look. It must be added
/// to the camera's object before the follower is.
class ShoulderView : public engine::Component {
public:
    engine::Ref<engine::Object> neck;  ///< The point on the soldier that the view swings about.
    float aside = 0.8f;                ///< Metres to the right of it.
    float behind = 2.4f;               ///< Metres.
    float recoveryRate = 5;            ///< How quickly the camera backs out again, per second.

    void onCreate() override;
    void onLateFrame() override;

private:
    /// `length` eased towards `wanted` along an arm from `from`, but never into scenery.
    float reach(float length, float wanted, engine::Vec3 from, engine::Vec3 direction) const;

    engine::Ref<PayerCamera> camera_;
    float aside_ = 0;
    float behind_ = 0;
};

/// On a first-person model: raises its sights to the eye while the soldier is zoomed.
class WeaponSights : public engine::Component {
public:
    engine::Vec3 hip;  ///< Local positions.
    engine::Vec3 aim;

    void onEnable() override { object().setLocalPosition(hip); }
    void onFrame() override;
};

}  // namespace game
