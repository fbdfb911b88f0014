#pragma once

#include "engine/scene/object.h"

namespace game {

class weaponselector;

/// Lets the weapon trail behind a turning view. It owns its object's local rotation.
class WeaponSway : public engine::Component {
public:
    float lag = 0.012f;       ///< Seconds of turning by which it trails.
    float limit = 2.2f;       ///< Degrees.
    float aimedShare = 0.1f;  ///< Of that, while the sights are in use.
    float stiffness = 10;     ///< The higher, the sooner it is back.

    void onEnable() override;
    void onLateFrame() override;

private:
    engine::Ref<weaponselector> inventory_;
    engine::Quat lastView_;
    engine::Vec3 trail_;  ///< Degrees.
};

/// Throws the view up at each shot, and brings it back. It owns its object's local rotation.
class ViewKick : public engine::Component {
public:
    float stiffness = 11;

    void kick(float degrees);
    void onLateFrame() override;

private:
    engine::Vec3 offset_;  ///< Degrees.
};

}  // namespace game
