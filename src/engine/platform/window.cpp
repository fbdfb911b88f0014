#include "engine/platform/window.h"

#include <SDL.h>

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
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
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
        SDL_SetWindowMinimumSize(window_.get(), smallestWidth, smallestHeight);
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
        SDL_SetWindowSize(window_.get(), width, height);
        return true;
    }

private:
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
    glm::ivec2 size_;  ///< In the desktop's units.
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
