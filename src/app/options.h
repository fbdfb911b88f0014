#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/calendar.h"
#include "engine/render/screen.h"

namespace app {

/// What a game needs, whether it runs in a window or under the driver.
struct SessionOptions {
    std::string profile;
    std::string data;  ///< Empty to have it found.
    engine::Screen size;
    std::uint64_t seed = 1;
    std::optional<engine::UtcTime> now;  ///< Empty leaves the calendar at its fixed start.
    bool devKeys = false;
};

struct WindowOptions {
    SessionOptions session;
    std::string scene;  ///< Empty for the game's own first scene.
    bool fullscreen = false;
};

struct DriverOptions {
    SessionOptions session;
    std::string script;  ///< "-" for the standard input.
    bool drawEveryFrame = false;
};

/// Both give nothing once they have answered `--help` or `--version`. A bad option is an `Error`.
std::optional<WindowOptions> parseWindowOptions(int count, const char* const* arguments);
std::optional<DriverOptions> parseDriverOptions(int count, const char* const* arguments,
                                                const std::string& commandHelp);

}  // namespace app
