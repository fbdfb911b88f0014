#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

struct LevelFromInspector;

/// A level's goals and rewards, on a panel that slides in from wherever it was placed.
class LevelDetailsPanel : public engine::Component {
public:
    static constexpr float shownX = -192;  ///< The panel's anchored position once it is in.

    /// Any of these five may be null.
    engine::Ref<engine::Label> heading;
    engine::Ref<engine::Label> desc;
    engine::Ref<engine::Label> cash;
    engine::Ref<engine::Label> gold;
    engine::Ref<engine::Label> xp;
    std::vector<engine::Ref<engine::Label>> starsDesc;  ///< One for each goal.
    engine::Ref<engine::Widget> sidePanel;

    void SetDetails(const LevelFromInspector& levelMeta);

    void onCreate() override;
    void onDisable() override { withdraw(); }

private:
    void withdraw();
    void PlayAnimation(std::size_t goalCount);

    engine::Vec2 sidePanelDefaultPos;
};

}  // namespace game
