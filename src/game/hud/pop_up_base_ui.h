#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/hud/pop_up_base.h"

namespace engine {
class Label;
class Tweener;
}  // namespace engine

namespace game {

/// A bar that slides in with a request, and out again on its timer or a button.
class PopUpBaseUI : public engine::Component {
public:
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Object> cancelBtn;  ///< May be null.
    engine::Ref<engine::Tweener> tween;     ///< May be null.
    std::optional<PopUpBase> refPopUpBase;  ///< Empty while the bar is closed.

    void setBase(PopUpBase refBase);
    /// "Ok" and "Cancel" also close the bar.
    void ButtonAction(std::string_view btn);
    void disableSelf();
    void Disable() { object().setActive(false); }

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
