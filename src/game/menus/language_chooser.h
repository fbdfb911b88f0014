#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Dropdown;
}

namespace game {

/// Base of a panel that has a dropdown of `engine::languages`.
class LanguageChooser : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdown;
    std::string Language;  ///< The one last applied.
    int change = 0;        ///< The dropdown's position, as last applied.

    /// Stores the dropdown's choice, and switches every text to it.
    void FuctionDropdown(const engine::Dropdown& changed);
    /// Brings the language and the dropdown in line with what is stored.
    void setLanguage();
};

}  // namespace game
