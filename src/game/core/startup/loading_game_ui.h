#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/smoothed_frame_time.h"

namespace engine {
class Picture;
}

namespace game {

/// A loading bar that fills over a fixed time.
class LoadingGameUI : public engine::Component {
public:
    /// The `screenName` of a bar that opens the menu once it is full.
    static constexpr char opensMenu[] = "Loading";

    engine::Ref<engine::Picture> loadingBar;
    std::string screenName = opensMenu;
    float screenTime = 10;  ///< Seconds of game time.
    float startTime = 0;    ///< Game time of its start; being enabled again does not renew it.

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    SmoothedFrameTime deltaTime_;
};

}  // namespace game
