#pragma once

#include "engine/scene/object.h"

namespace game {

class weaponselector;

/// How fast a look axis turns the view. The four numbers are factors on it.
struct LookRate {
    float aimSens = 2;
    float normalSens = 6;
    float speed = 1;
    float smooth = 0.5f;

    /// Degrees for this frame.
    float turn(const char* axis, bool aiming) const;
};

/// Turns the kit body left and right.
class playerrotate : public engine::Component, public LookRate {
public:
    void onCreate() override;
    void onFrame() override;

private:
    engine::Ref<weaponselector> refWeaponSelector;
};

/// Tilts the kit body's camera up and down.
class camerarotate : public engine::Component, public LookRate {
public:
    float minimumY = -70;  ///< Degrees, up being positive.
    float maximumY = 70;
    float rotationY = 0;

    void onCreate() override;
    void onFrame() override;

private:
    engine::Ref<weaponselector> inventory_;
};

}  // namespace game
