/*
 * Creates an OpenGL ES context without any surface and makes it current on the calling thread,
 * then releases and destroys it at the end. Drawing therefore needs a framebuffer object as its
 * target.
 */
#include "engine/render/gpu/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/platform/error.h"

namespace engine::gpu {
namespace {

/// Never terminated: there is one for the whole process, and opening it loads the driver.
EGLDisplay display() {
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

OffscreenContext::OffscreenContext() {
    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display(), nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context_ = eglCreateContext(display(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    // `context_` is still null if any earlier step failed, so this one test covers them all.
    if (!context_ || !eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw Error("cannot draw off screen: no driver offers OpenGL ES 3 (EGL error {:#x})",
                    eglGetError());
    }
}

OffscreenContext::~OffscreenContext() {
    // A context that is still current would only be marked for deletion, so it is released first.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), context_);
}

}  // namespace engine::gpu
