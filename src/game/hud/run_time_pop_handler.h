#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/phrase.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// The HUD's message banner. Ask for a message, and then activate its object.
class RunTimePopHandler : public engine::Component {
public:
    /// The standard messages. Only the last closes by itself.
    enum Message { victory = 1, death = 2, praise = 3 };

    engine::Ref<engine::Label> text;
    std::vector<std::string> winStrings;  ///< At least one.
    engine::Ref<engine::Object> btn;
    engine::Ref<engine::Widget> topBar;

    void showPopUp(int popUpId);
    /// Closes after 2.2 s.
    void showPopUp(engine::Phrase msg);
    /// Stops the game until the button is pressed, and then sends `g` "EventreceiverCB".
    void showPopUp(engine::Phrase msg, engine::Object& g);
    void OnClick();
    void disablePopup();
    void Disable();

    void onEnable() override;
    void onDisable() override;

private:
    void beginMessage(bool withButton);

    engine::Ref<engine::Object> sendingObj;
    engine::Vec2 hiddenPosition_;  ///< Of the bar, before it slid in.
};

}  // namespace game
