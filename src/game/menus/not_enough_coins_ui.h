#pragma once

#include "engine/scene/component.h"

namespace game {

class StoreUIController;

/// The item store's page that offers a coin for a video.
class NotEnoughCoinsUI : public engine::Component {
public:
    static constexpr int coinsPerVideo = 1;

    engine::Ref<StoreUIController> refStoreUI;
    engine::Ref<engine::Object> congratsWindow;  ///< Shown after a reward.

    void WatchVideo();
    void videoCompleteCB();
    void OkBtnClicked();

    void onDisable() override;
};

}  // namespace game
