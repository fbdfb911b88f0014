#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Flashes one of several overlays when the player is hurt, at most every 2.5 s.
class PlayerDamageEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> cg;  ///< The variants, each on its own object.

    void Showeffect();

    void onStart() override;
    void onDisable() override;

private:
    engine::Routine flash(engine::Ref<engine::CanvasGroup> variant);

    int variant_ = 0;     ///< The variant shown last.
    float lastShown = 0;  ///< Game time.
};

/// Fades its layers in one after another, once, and leaves them there.
class PlayerBloodEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> cg;

    void Showeffect();

private:
    engine::Routine fadeLayersIn();

    bool shown = false;
};

}  // namespace game
