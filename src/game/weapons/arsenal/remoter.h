#pragma once

#include "game/weapons/firearm.h"

namespace game {

class remotebomb;

/// One pull of its trigger places a bomb, and the next sets that off. A bomb that was placed before
/// the weapon was put away can no longer be set off.
class remoter final : public Firearm {
public:
    static constexpr float reach = 3;  ///< Metres within which a bomb sticks to a surface.

    std::string placeAnim;
    engine::AudioClip placeSound;
    engine::LayerMask mask;  ///< What a bomb sticks to.
    engine::Template bombprefab;
    engine::Ref<engine::Object> handbomb;
    engine::Ref<engine::Object> bombposition;  ///< Where one is dropped with nothing in reach.

    remoter();
    bool isBombPlaced() const { return bombready; }

private:
    void ready() override;
    void operate() override;
    void shoot() override { start(setbomb()); }
    engine::Routine setreload() override;
    engine::Routine setbomb();
    void placebomb();
    void setfire();

    engine::Ref<remotebomb> bombInstance;
    bool bombready = false;
};

}  // namespace game
