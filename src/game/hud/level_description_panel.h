#pragma once

#include "engine/scene/component.h"
#include "engine/ui/phrase.h"

namespace engine {
class Label;
class Slider;
class Widget;
}  // namespace engine

namespace game {

/// The briefing behind which every level starts. Its parts slide in the first time that it opens.
class LevelDescriptionPanel : public engine::Component {
public:
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Label> levelHeading;
    engine::Ref<engine::Slider> sensitivity;
    engine::Ref<engine::Widget> tapToContinue;
    engine::Ref<engine::Widget> topBar;
    engine::Ref<engine::Widget> levelNumber;
    engine::Ref<engine::Widget> levelNumberScale;

    void setDescription(engine::Phrase text);
    void sensitivityChanged();

    void onCreate() override { showDetails(false); }
    void onStart() override;
    void onDisable() override;

private:
    void showDetails(bool show);
    void onTopBarArrived();
};

}  // namespace game
