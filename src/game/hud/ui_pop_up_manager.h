#pragma once

#include "engine/scene/object.h"
#include "game/hud/pop_up_base.h"

namespace game {

/// The paths of the popups' templates among the resources.
namespace popUpResource {
inline constexpr char risingText[] = "NotEnoughAnimatedText";
inline constexpr char congrats[] = "CongratsScreen";
inline constexpr char notEnoughCash[] = "NotEnoughCashUI";
}  // namespace popUpResource

/// A scene's popup service, reached as `hub().uiPopUpManager`. What it creates hangs from its own
/// object, which is a rectangle of the interface.
class UIPopUpManager : public engine::Component {
public:
    engine::Ref<engine::Object> smallPopUpBar;
    engine::Ref<engine::Object> mediumPopUpBar;
    engine::Ref<engine::Object> largePopUpBar;

    /// "SmallPopUp", "MediumPopUp" and "LargePopUp" show a copy of the request on that bar.
    /// "Pause" and "LevelComplete" only stop the game, and need no request.
    void ShowPopUp(std::string_view name, PopUpBase* basePopUp);
    void ShowPauseUI();
    void ShowLevelCompleteUI() { ShowPauseUI(); }
    static void ActionCallBack(std::string_view action);

    /// A short text that rises from the pointer.
    engine::Object& NotEnoughText(engine::Phrase desc);
    /// A window with a `CongratsUIController`, for the caller to fill.
    engine::Object& InitAndGetRewardPopup();
    engine::Object& InitNotEnoughCashPopUp();

    void onCreate() override;
};

/// Creates the popup of that `popUpResource` over the whole of `parent`.
engine::Object& openPopUp(std::string_view resource, engine::Object& parent);

}  // namespace game
