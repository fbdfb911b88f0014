#pragma once

#include <array>

#include "game/weapons/firearm.h"

namespace game {

/// Fed from a belt, whose last cartridges are seen to go.
class machinegun final : public Firearm {
public:
    std::array<engine::Ref<engine::Object>, 8> bullets;  ///< The belt, from the breech outwards.
    std::string reload2Anim;                             ///< The short reload.
    engine::AudioClip reload2Sound;

    machinegun();

private:
    void operate() override;
    void shoot() override;
    engine::Routine setreload() override;
    void showBelt();

    engine::Ref<engine::Object> nextbullet;  ///< It blinks at each shot. Null on a long belt.
};

}  // namespace game
