/*
 * Draws each frame in a fixed order: the cameras fill the scene target, which is resolved into the
 * picture, the overlay is blended over that, and in a window the picture is copied to the
 * framebuffer. `Parts` holds the context, the device, the passes and the targets for all of it.
 * The targets exist only after `fitScreen`, so each entry point that draws calls it first. Once
 * resolved, the scene target is free, and embedded cameras and the floor draw into it again.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <optional>

#include "engine/platform/error.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/offscreen_context.h"
#include "engine/render/passes/floor_pass.h"
#include "engine/render/passes/overlay_pass.h"
#include "engine/render/passes/scene_pass.h"
#include "engine/render/passes/smoothing_pass.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"

namespace engine {
namespace {

constexpr int multisamples = 4;  ///< Every OpenGL ES 3 driver offers this many.
constexpr GLuint windowFramebuffer = 0;

/// Everything that is drawn into, at one size.
struct Targets {
    Targets(Vec2 size, int samples) : scene(size, {samples, true}), picture(size, {}) {}

    gpu::RenderTarget scene;
    gpu::RenderTarget picture;               ///< The scene resolved, and the interface over it.
    std::optional<gpu::RenderTarget> view;   ///< For embedded cameras, from the rehearsal on.
    std::optional<gpu::RenderTarget> floor;  ///< When the scene's has samples.
};

// Null stands for a window, whose context must already be current. A context older than version 3
// does not know the query and leaves `version` at 0, which then counts as too old.
std::unique_ptr<gpu::OffscreenContext> contextFor(Renderer::Output output) {
    if (output == Renderer::Output::offScreen) return std::make_unique<gpu::OffscreenContext>();
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    if (version < 3) throw Error("the graphics driver does not offer OpenGL ES 3");
    return nullptr;
}

// Cameras of equal depth keep the order in which the scene lists them, since the sort is stable;
// the picture would otherwise depend on the sorting algorithm.
std::vector<Camera*> screenCameras() {
    std::vector<Camera*> cameras = scene().findAll<Camera>();
    std::erase_if(cameras, [](const Camera* camera) {
        return !camera->running() || camera->embedded || camera->pixelRect().empty();
    });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void clearToNothing() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::Parts {
    // `context` is declared before the device and the passes, so it is made before they use OpenGL
    // and outlives them on destruction.
    Parts(Output output, Smoothing smoothing) : context(contextFor(output)) {
        // At 0 samples `resolve` filters the edges instead, which is what a software driver gets
        // unless multisampling was asked for.
        if (smoothing == Smoothing::multisampling || !device.isSoftware()) samples = multisamples;
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Every shader premultiplies.
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    void fitScreen();
    void rehearse();
    /// Blends a clear inset over the picture, as a cut-scene or a turntable does.
    void rehearseInset();
    const gpu::RenderTarget& viewTarget();
    void drawCameras();
    /// Brings the part `area` of the scene into `target`, with smooth edges.
    void resolve(Rect area, const gpu::RenderTarget& target);
    void drawOverlay(const DrawList& overlay);
    void drawEmbedded(const DrawList::Command& command);

    std::unique_ptr<gpu::OffscreenContext> context;  ///< Null in a window.
    int samples = 0;
    bool rehearsing = false;
    gpu::Device device;
    passes::ScenePass scenePass{device};
    passes::OverlayPass overlayPass{device};
    std::optional<Targets> targets;
    std::optional<passes::FloorPass> floor;
    passes::SmoothingPass smoothingPass{device.workers()};
};

void Renderer::Parts::fitScreen() {
    // A window without width or height still gets a target of at least one pixel: 0 by 720 becomes
    // 1 by 720.
    const Vec2 size = glm::max(screen().size(), 1.0f);
    if (targets && targets->picture.area().size() == size) return;
    // Replacing the whole struct also drops `view` and `floor`, which are made again at the new
    // size when next needed.
    targets.emplace(size, samples);
}

// Takes one step with each picture. While `rehearseNext` reports more to do the flag stays set;
// the last step adds the inset and ends the rehearsal.
void Renderer::Parts::rehearse() {
    targets->scene.bind(targets->scene.area());
    rehearsing = scenePass.rehearseNext();
    if (rehearsing) return;
    rehearseInset();
    gpu::releaseLeftovers();
}

void Renderer::Parts::rehearseInset() {
    // A driver may clear part of a target by drawing over it, with shaders of its own.
    const Rect corner{{0, 0}, {1, 1}};
    targets->scene.bind(corner);
    clearToNothing();
    // A clear leaves the depth buffer alone while depth writes are off, so they are switched on
    // first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const gpu::RenderTarget& view = viewTarget();
    view.bind(view.area());
    clearToNothing();
    // The view is all zeros, which premultiplied blending adds to the picture without changing it.
    overlayPass.composite(view, corner, targets->picture);
}

const gpu::RenderTarget& Renderer::Parts::viewTarget() {
    if (!targets->view) {
        targets->view.emplace(targets->picture.area().size(), gpu::RenderTarget::Format{});
    }
    return *targets->view;
}

void Renderer::Parts::drawCameras() {
    const gpu::RenderTarget& target = targets->scene;
    const std::vector<Camera*> cameras = screenCameras();
    // If no camera clears the whole target, pixels of the previous picture would show through
    // between or beneath the cameras, so it is cleared here.
    const bool covered = std::ranges::any_of(cameras, [&](const Camera* camera) {
        return camera->clear != Clear::depthOnly && camera->pixelRect() == target.area();
    });
    if (!covered) {
        target.bind(target.area());
        clearToNothing();
    }
    for (auto first = cameras.begin(); first != cameras.end();) {
        const Rect area = (*first)->pixelRect();
        // Cameras that follow with the same area and clear only depth join the first in one scene
        // pass. With A over the full screen, B the same but depth only, and C depth only in a
        // corner, the passes are {A, B} and {C}. The search starts after `first`, so each round
        // takes at least one camera.
        const auto end = std::find_if_not(first + 1, cameras.end(), [&](const Camera* camera) {
            return camera->clear == Clear::depthOnly && camera->pixelRect() == area;
        });
        target.bind(area);
        scenePass.draw({first, end}, area);
        first = end;
    }
    resolve(target.area(), targets->picture);
}

// Samples are merged by the copy itself; without them the smoothing pass reads the scene and
// writes the filtered result.
void Renderer::Parts::resolve(Rect area, const gpu::RenderTarget& target) {
    if (samples > 0) {
        targets->scene.copyTo(target.framebuffer(), area);
    } else {
        smoothingPass.draw(targets->scene, area, target);
    }
}

// Commands are drawn in list order, so an embedded camera covers what comes before it and lies
// under what comes after.
void Renderer::Parts::drawOverlay(const DrawList& overlay) {
    overlayPass.prepare(overlay);
    for (const DrawList::Command& command : overlay.commands()) {
        if (command.camera) {
            drawEmbedded(command);
        } else {
            overlayPass.draw(command, targets->picture);
        }
    }
}

// Reuses the scene target, so it must run after `drawCameras` has resolved it. The result goes
// through `view` because resolving straight into the picture would replace what is there instead
// of blending with it.
void Renderer::Parts::drawEmbedded(const DrawList::Command& command) {
    const Rect whole = targets->picture.area();
    const Rect shown =
        command.cameraArea.intersection(command.clip.value_or(whole)).intersection(whole);
    if (shown.empty()) return;
    const gpu::RenderTarget& view = viewTarget();
    // The camera keeps its whole area even when partly hidden, so clipping cuts its image rather
    // than squeezing it. An area 300 pixels high with a clip of 100 is still laid out over 300,
    // and only the 100 are cleared, resolved and composited.
    targets->scene.bind(command.cameraArea);
    gpu::clipTo(shown);
    clearToNothing();
    const Camera* camera = &*command.camera;
    scenePass.draw({&camera, 1}, command.cameraArea);
    resolve(shown, view);
    overlayPass.composite(view, shown, targets->picture);
}

Renderer::Renderer(Output output, Smoothing smoothing)
    : parts_(std::make_unique<Parts>(output, smoothing)) {
    if (output == Output::window) rehearse();
}

Renderer::~Renderer() = default;

// Only sets a flag; the work is done by later calls of `draw`, one step in each.
void Renderer::rehearse() {
    parts_->rehearsing = true;
}

void Renderer::draw(const DrawList& overlay) {
    parts_->device.beginFrame();
    parts_->fitScreen();
    // A scene that is to be built at the end of this frame, or drawn for the first time, comes
    // first.
    if (parts_->rehearsing && !scenes().loadIsDue() && !gameTime().firstSinceLoad()) {
        parts_->rehearse();
    }
    parts_->scenePass.prepare();
    parts_->drawCameras();
    parts_->drawOverlay(overlay);

    const gpu::RenderTarget& picture = parts_->targets->picture;
    // Without a context of its own the renderer serves a window, so the picture goes to the
    // default framebuffer.
    if (!parts_->context) picture.copyTo(windowFramebuffer, picture.area());
}

void Renderer::finish() {
    glFinish();
}

Image Renderer::screenshot() {
    if (!parts_->targets) throw Error("nothing has been drawn yet");
    const gpu::RenderTarget& picture = parts_->targets->picture;
    Image bottomUp;
    picture.read(picture.area(), bottomUp);

    // OpenGL gives the bottom row first, so rows are swapped: at a height of 720, row 0 comes from
    // row 719. Alpha is set to opaque because the targets are cleared to zero alpha, and whatever
    // was left uncovered would be transparent in the image.
    Image upright{bottomUp.width(), bottomUp.height()};
    for (int y = 0; y < upright.height(); ++y) {
        for (int x = 0; x < upright.width(); ++x) {
            upright.at(x, y) = bottomUp.at(x, upright.height() - 1 - y);
            upright.at(x, y).a = 255;
        }
    }
    return upright;
}

RenderStats Renderer::stats() const {
    return parts_->device.stats();
}

void Renderer::drawFloor() {
    parts_->fitScreen();
    Targets& targets = *parts_->targets;
    // The scene has been resolved into the picture, so its target is free for the floor, which
    // then costs no memory. One with samples would make the floor dearer than it is.
    if (parts_->samples > 0 && !targets.floor) {
        targets.floor.emplace(targets.picture.area().size(),
                              gpu::RenderTarget::Format{.depth = true});
    }
    const gpu::RenderTarget& target = parts_->samples > 0 ? *targets.floor : targets.scene;
    // Made on first use, so a renderer that never measures the floor does not pay for the pass.
    if (!parts_->floor) parts_->floor.emplace();
    parts_->floor->draw(target);
}

}  // namespace engine
