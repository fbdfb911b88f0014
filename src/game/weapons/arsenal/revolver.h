#pragma once

#include <array>

#include "game/weapons/firearm.h"

namespace game {

/// Six chambers, loaded one by one. The spent cases stay in until the cylinder is opened.
class revolver final : public Firearm {
public:
    static constexpr int chambers = 6;

    /// By chamber: its round, and the clip that loads it.
    std::array<engine::Ref<engine::Object>, chambers> bullets;
    std::array<std::string, chambers> chamberAnims;
    std::string toreloadAnim, reloadlastAnim;
    engine::AudioClip toreloadSound, reloadonceSound, reloadlastSound;

    revolver() { handling.zoomSlider = false; }

private:
    void shoot() override;
    engine::Routine setreload() override;
    void showRounds(int bulletactivator);
};

}  // namespace game
