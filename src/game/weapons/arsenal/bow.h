#pragma once

#include "game/weapons/arsenal/projectile_guns.h"

namespace game {

/// It is drawn while the trigger is held and looses on release, which slows the game until the
/// arrow ends its flight. A release before the draw is complete shoots nothing.
class bow final : public SingleLoader {
public:
    std::string aimAnim, unaimAnim;
    engine::AudioClip aimSound;

    /// Whether letting go now would loose an arrow.
    bool isDrawn() const { return lastaiming && !busy() && currentammo > 0; }

private:
    void operate() override;
    void shoot() override;
    void interrupt() override;
    bool handsFree() const override { return !busy(); }
    void workTrigger();
    void doaim(bool isaiming);
    void resetZoom();

    bool lastaiming = false;
    bool pulled_ = false;  ///< The trigger, in the last frame.
};

}  // namespace game
