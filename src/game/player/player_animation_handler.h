#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/object.h"

namespace game {

/// On a player model that carries several guns, shows one, and can throw a grenade.
class PlayerAnimationHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> guns;
    engine::Ref<engine::Animator> animator;
    int currentGunId = 0;

    void enableGun(int id) {
        engine::Object& next = *guns.at(id);
        guns.at(currentGunId)->setActive(false);
        currentGunId = id;
        next.setActive(true);
    }
    void PlayGernadeAnimation() { animator->setTrigger("Gernade"); }
};

}  // namespace game
