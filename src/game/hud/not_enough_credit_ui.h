#pragma once

#include "engine/scene/object.h"
#include "game/hud/starting_places.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// Says that cash is short, and offers some for a video.
class NotEnoughCreditUI : public engine::Component {
public:
    static constexpr int videoCash = 500;

    engine::Ref<engine::Widget> leftBar;
    engine::Ref<engine::Widget> bottomBar;
    engine::Ref<engine::Widget> crossBtn;
    engine::Ref<engine::Widget> videoBtn;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> desc;
    engine::Template notAvailVideoText;
    engine::Template congratsWindow;

    void WatchVideo();
    /// Pays, and gives way to the congratulation window.
    void RewardedVideoCB(int type);
    void Cancel() { destroyNow(object()); }

    void onEnable() override;
    void onDisable() override;

private:
    void showButtons();

    StartingPlaces starts_;
};

}  // namespace game
