#pragma once

#include "engine/scene/object.h"
#include "engine/ui/phrase.h"
#include "game/hud/starting_places.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// The window that shows a reward. Whoever opens it writes the amount into `reward`.
class CongratsUIController : public engine::Component {
public:
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> desc;
    engine::Ref<engine::Label> reward;
    engine::Ref<engine::Widget> root;
    engine::Ref<engine::Widget> bottomBar;
    engine::Ref<engine::Widget> congratsBar;

    void SetData(engine::Phrase tit, engine::Phrase des);
    void OK() { destroy(object()); }

    void onEnable() override;
    void onDisable() override;

private:
    StartingPlaces starts_;
};

}  // namespace game
