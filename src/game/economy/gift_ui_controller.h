#pragma once

#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace game {

/// The three gun gifts only announce their gun.
enum class Gift {
    none = 0,
    mediPack = 1,
    anotherMediPack = 2,
    cash = 3,
    sniper = 4,
    grenades = 5,
    anotherSniper = 6,
    rocketLauncher = 7,
};

/// The popup that hands over a gift during a level. The gift is granted as it opens.
class GiftUIController : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    Gift defaultId = Gift::none;  ///< What `ShowGiftAfterVideo` was given, while it shows.

    void ShowGift(Gift id);
    /// Shows the popup as it was last set, and grants nothing.
    void ShowGiftAfterVideo(Gift id);
    /// Closes it, and lets the HUD resume.
    void OkPressed();

    void onDisable() override { defaultId = Gift::none; }

private:
    void grant(Gift id);
};

}  // namespace game
