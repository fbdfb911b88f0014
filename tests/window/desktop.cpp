/*
 * Asks the X server directly through Xlib, on a connection that lasts for one call. Both functions
 * find the server by DISPLAY, which the `Desktop` constructor sets.
 */
#include "window/desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

/// Xlib's own handler would end the test at a failed request.
int keepGoing(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

}  // namespace

void Desktop::setResources(const std::string& resources) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw engine::Error("cannot reach the X server");
    XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    // Closing also sends the queued property change, which may not have left this process before.
    XCloseDisplay(display);
}

engine::Pixel Desktop::pixelOf(const std::string& window, glm::ivec2 point) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw engine::Error("cannot reach the X server");
    // The handler holds for the whole process. With it, a failed `XGetImage` returns null and
    // reaches the throw below, after the connection is closed.
    XSetErrorHandler(keepGoing);
    XImage* image =
        XGetImage(display, std::stoul(window), point.x, point.y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long value = image ? XGetPixel(image, 0, 0) : 0;
    if (image) XDestroyImage(image);
    XCloseDisplay(display);
    if (!image) throw engine::Error("cannot read window {} at {}, {}", window, point.x, point.y);
    // A value of 0x336699 gives red 0x33, green 0x66 and blue 0x99.
    const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {channel(16), channel(8), channel(0), 255};
}
