#pragma once

#include <memory>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title;
    std::string iconSvg;
    int width = 1280;  ///< In the desktop's units, which may be several pixels each.
    int height = 720;
    bool fullscreen = false;
};

/// The running engine's window, with a current OpenGL ES 3 context. It keeps `screen()` true,
/// feeds `input()` and serves `application()`. F11 and Alt+Enter switch to and from full screen.
class Window {
public:
    /// Throws an `Error` when there is no display, or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// Passes on what has happened since the last call. While the window is minimised it sleeps
    /// instead of returning.
    void pollEvents();
    /// Shows the picture, and carries out what the frame asked of the desktop.
    void present();

private:
    class Native;
    std::unique_ptr<Native> native_;
};

/// Shows `text` in a little window of its own, and waits until the player closes it. Where there is
/// no display it shows nothing, and returns at once.
void showMessage(const std::string& title, const std::string& text);

}  // namespace engine
