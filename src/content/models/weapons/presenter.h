#pragma once

#include "engine/scene/object.h"

namespace content::weapons {

/// On a view model's root. Turns the weapon's side to the eye at the hip, and straightens it as
/// the root nears its aimed position, where a scope's view takes the weapon's place.
class Presenter : public engine::Component {
public:
    engine::Ref<engine::Object> weapon;
    engine::Ref<engine::Object> scopeView;  ///< May be null.
    engine::Vec3 cant;                      ///< Euler angles at the hip.
    engine::Vec3 hip, aim;                  ///< Local positions of the root.

    void onLateFrame() override;
};

}  // namespace content::weapons
