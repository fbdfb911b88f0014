#pragma once

#include <string_view>

namespace game {

/// Shares the game by way of the clipboard.
class Share {
public:
    Share() = delete;

    /// The game's name and its store link.
    static void CallToShare();
    /// Copies the texts that are not empty, one to a line, and tells the player.
    static void CallShare(std::string_view handline, std::string_view subject,
                          std::string_view text);
};

}  // namespace game
