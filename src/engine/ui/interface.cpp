/*
 * Ties the widget tree to the engine's frame: the constructor subscribes pointer routing, layout
 * and the immediate pass to their phases, and `draw` fills a list that it is handed. Layout and
 * drawing both walk the widgets, the first to set positions and the second to read them, so
 * `layOut` has to come before `draw`.
 */
#include "engine/ui/interface.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/immediate.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/widget_tree.h"
#include "engine/ui/world_bar.h"

namespace engine {

struct Interface::Parts {
    Atlas atlas;
    Immediate immediate;
};

Interface::Interface() : parts_(std::make_unique<Parts>()) {
    input();  // Made first, so that the devices are read in every frame that reaches the router.
    Engine& engine = Engine::current();
    engine.on(Phase::pointers, [] { shared<PointerRouter>().route(); });
    engine.on(Phase::layout, [this] { layOut(); });
    engine.on(Phase::immediate, [this] { parts_->immediate.runPass(); });
    // A new scene's widgets must be in place for the next frame's touches, which come before its
    // layout.
    scenes().loaded.connect([this](const std::string&) { layOut(); });
}

Interface::~Interface() = default;

void Interface::layOut() {
    for (Canvas* canvas : surfaces().canvases) canvas->fit();
    forEachWidget([](Widget& widget, const Surroundings&) {
        widget.followAnchors();
        // `arrange` aligns its rows within this widget's own rectangle, so the widget follows its
        // anchors first.
        if (auto* layout = widget.object().get<Layout>(); layout && layout->enabled()) {
            layout->arrange();
        }
    });
}

void Interface::draw(DrawList& list) {
    Painter painter(list, parts_->atlas);
    // Bars go into the list before any widget, so widgets cover them. Without a main camera there
    // are none.
    if (const Camera* camera = Camera::main()) {
        for (const WorldBar* bar : surfaces().bars) bar->paint(painter, *camera);
    }

    forEachWidget([&](Widget& widget, const Surroundings& around) {
        if (around.alpha <= 0) return;
        if (around.clip) {
            // This leaves before `pushClip`, so that each push is matched by the pop at the end.
            if (around.clip->intersection(widget.screenRect()).empty()) return;
            list.pushClip(*around.clip);
        }
        widget.object().notify<Graphic>([&](const Graphic& graphic) {
            if (graphic.color.a <= 0) return;
            painter.moveTo(widget.object().worldPose(), around.alpha);
            graphic.paint(painter, widget.rect());
        });
        if (around.clip) list.popClip();
    });
}

}  // namespace engine
