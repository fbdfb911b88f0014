#pragma once

#include <functional>
#include <string>

#include "engine/scene/shared.h"
#include "engine/scene/signal.h"

namespace engine {

/// What the game asks of the program and the desktop around it. With no window, requests
/// succeed and do nothing.
class Application {
public:
    /// Filled in by the window. Each answers whether it succeeded.
    struct Desktop {
        std::function<bool(const std::string&)> openLink;
        std::function<bool(const std::string&)> copyText;
        std::function<bool(int width, int height, bool fullscreen)> setResolution;
    };

    int targetFrameRate = 30;
    bool screenMaySleep = true;
    Desktop desktop;

    /// Ends the program once this frame is complete and saved.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// Opens an http or https address in the browser. For an empty or any other address, or when
    /// no browser answers, the player gets a notice and the result is false.
    bool openLink(const std::string& address);
    const std::string& lastLink() const { return lastLink_; }

    bool copyToClipboard(const std::string& text);

    /// While something else covers the game, game time stands still whatever its scale, keys are
    /// not heard and the pointer is free. Real time and pointers go on, for whatever covers it.
    void setSuspended(bool suspended);
    bool suspended() const;

private:
    std::string lastLink_;
    bool quitting_ = false;
};

inline Application& application() {
    return shared<Application>();
}

}  // namespace engine
