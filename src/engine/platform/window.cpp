#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/error.h"
#include "engine/platform/window_input.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr int smallestWidth = 320;
constexpr int smallestHeight = 240;

/// Holds SDL's video system open.
struct Video {
    Video() {
        // Left to itself, SDL falls back to a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw Error("there is no display to open a window on ({})", SDL_GetError());
        }
        SDL_StopTextInput();  // An input method would swallow the letter keys.
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

SDL_Window* createWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Hidden until it has its size, for which the window must be known.
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            settings.width, settings.height, flags);
}

void setIcon(SDL_Window* window, const std::string& svg) {
    constexpr int size = 128;
    Image image = Image::fromSvg(svg, size, size, "the window's icon");
    const int pitch = image.width() * static_cast<int>(sizeof(Pixel));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.data(), image.width(), image.height(), 32, pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// Pixels to each of the desktop's units. SDL counts in pixels on X11 however dense the display,
/// so there it is the density that the desktop was set to, in its Xft.dpi or else in the screen's
/// own size, to the nearest quarter of the usual 96 dots an inch. Never less than 1.
float pixelsPerUnit(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return 1;
    ::Display* display = system.info.x11.display;
    float dotsPerInch = 0;
    if (const char* chosen = XGetDefault(display, "Xft", "dpi")) {
        dotsPerInch = std::strtof(chosen, nullptr);
    }
    const int screen = DefaultScreen(display);
    if (dotsPerInch <= 0 && DisplayWidthMM(display, screen) > 0) {
        constexpr float millimetresPerInch = 25.4f;
        dotsPerInch = static_cast<float>(DisplayWidth(display, screen)) * millimetresPerInch /
                      static_cast<float>(DisplayWidthMM(display, screen));
    }
    constexpr float usualDotsPerInch = 96;
    return std::max(1.0f, std::round(dotsPerInch / usualDotsPerInch * 4) / 4);
}

bool isFullscreenKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.scancode == SDL_SCANCODE_F11 ||
           (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace

class Window::Native {
public:
    explicit Native(const WindowSettings& settings)
        : window_(createWindow(settings), SDL_DestroyWindow),
          context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
        if (!context_) throw Error("OpenGL ES 3 is not available ({})", SDL_GetError());
        scale_ = pixelsPerUnit(window_.get());
        SDL_SetWindowMinimumSize(window_.get(), inPixels(smallestWidth), inPixels(smallestHeight));
        setWindowedSize(settings.width, settings.height);
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        // Once sized, so that the window comes back from full screen at that size.
        if (settings.fullscreen)
            SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_ShowWindow(window_.get());
        setIcon(window_.get(), settings.iconSvg);
        readKeyboardLayout();
        measure();
    }

    void pollEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        while (has(SDL_WINDOW_MINIMIZED) && !application().quitting() && SDL_WaitEvent(&event)) {
            handle(event);
        }
        measure();
    }

    void present() {
        matchRefreshRate();
        SDL_GL_SwapWindow(window_.get());
        capturePointer(input().pointerCaptured());
        if (application().screenMaySleep) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
    }

    bool setResolution(int width, int height, bool fullscreen) {
        const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
        if (SDL_SetWindowFullscreen(window_.get(), mode) != 0) return false;
        setWindowedSize(width, height);
        return true;
    }

private:
    int inPixels(int units) const { return static_cast<int>(std::lround(units * scale_)); }

    /// Sizes the window in the desktop's units, as far as the display has room for more pixels,
    /// with some to spare for the window's frame.
    void setWindowedSize(int width, int height) {
        constexpr float roomUsed = 0.9f;
        float scale = scale_;
        SDL_Rect room;
        if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &room) == 0) {
            scale =
                std::min({scale, roomUsed * static_cast<float>(room.w) / static_cast<float>(width),
                          roomUsed * static_cast<float>(room.h) / static_cast<float>(height)});
        }
        scale = std::max(1.0f, scale);
        SDL_SetWindowSize(window_.get(), static_cast<int>(std::lround(width * scale)),
                          static_cast<int>(std::lround(height * scale)));
    }

    bool has(SDL_WindowFlags flag) const { return SDL_GetWindowFlags(window_.get()) & flag; }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            application().quit();
        } else if (!isFullscreenKey(event)) {
            windowInput_.pass(event, size_);
        } else if (!event.key.repeat) {
            SDL_SetWindowFullscreen(window_.get(),
                                    has(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }

    void measure() {
        SDL_GetWindowSize(window_.get(), &size_.x, &size_.y);
        SDL_GL_GetDrawableSize(window_.get(), &screen().width, &screen().height);
    }

    /// Shows each picture for the same number of refreshes, where the two rates allow it.
    void matchRefreshRate() {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
        const int rate = std::max(1, application().targetFrameRate);
        const bool divides = mode.refresh_rate > 0 && mode.refresh_rate % rate == 0;
        const int interval = divides ? mode.refresh_rate / rate : 1;
        if (interval == swapInterval_) return;
        swapInterval_ = interval;
        SDL_GL_SetSwapInterval(interval);
    }

    void capturePointer(bool captured) {
        if (captured == captured_) return;
        captured_ = captured;
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
        if (!captured && input().focused()) {
            SDL_WarpMouseInWindow(window_.get(), size_.x / 2, size_.y / 2);
        }
    }

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_;
    WindowInput windowInput_;
    glm::ivec2 size_;  ///< In the units of SDL and of the mouse's positions.
    float scale_ = 1;  ///< Pixels to each of the desktop's units; see `pixelsPerUnit`.
    int swapInterval_ = 0;
    bool captured_ = false;
};

Window::Window(const WindowSettings& settings) : native_(std::make_unique<Native>(settings)) {
    application().desktop = {
        .openLink = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; },
        .copyText = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
        .setResolution = std::bind_front(&Native::setResolution, native_.get())};
}

Window::~Window() {
    application().desktop = {};
}

void Window::pollEvents() {
    native_->pollEvents();
}

void Window::present() {
    native_->present();
}

void showMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
