#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// The hit points of a destructible prop.
class DamageManager : public engine::Component {
public:
    std::vector<engine::AudioClip> HitSound;
    engine::Template Effect;  ///< Left in its place. May be empty.
    float HP = 100;

    void ApplyDamage(float damage);
    void Dead();

private:
    bool dead_ = false;
};

}  // namespace game
