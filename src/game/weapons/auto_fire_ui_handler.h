#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "engine/ui/picture.h"
#include "game/weapons/raycastfire.h"

namespace game {

/// The auto-fire button. It presses itself once at its start, so the firer begins with the opposite
/// of its own setting.
class AutoFireUIHandler : public engine::Component {
public:
    std::array<engine::Sprite, 2> sprites;  ///< On, then off.
    engine::Ref<engine::Picture> image;
    engine::Ref<raycastfire> rayCastFirer;  ///< Found in the scene when null.

    void BtnPressed() {
        if (!rayCastFirer) return;
        rayCastFirer->AutoFirePressed();
        image->sprite = sprites[rayCastFirer->autoFire ? 0 : 1];
    }

    void onStart() override {
        if (!rayCastFirer) rayCastFirer = engine::scene().find<raycastfire>();
        BtnPressed();
    }
};

}  // namespace game
