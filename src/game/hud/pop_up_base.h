#pragma once

#include <functional>
#include <string>

#include "engine/ui/phrase.h"

namespace game {

/// What a popup bar is asked to show. An empty text is left off the bar.
struct PopUpBase {
    std::string name;
    engine::Phrase title;
    engine::Phrase description;
    bool isCancelBtn = false;
    bool isOkBtn = false;
    float screenStayTime = 0;  ///< Seconds; at 0 it stays until a button closes it.
    std::function<void(std::string_view)> callback;  ///< Told of each button; set by the service.
};

/// The popup texts that a level may keep for a location.
struct PopUpTextLocationHandler {
    std::string startString;
    std::string clearString;
    bool isPopupRequired = false;
    std::string popUpType = "Default";
};

}  // namespace game
