#include "comparison.h"
#include "content/catalogue.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/interface.h"

namespace {

void timeTestLevel(benchmark::State& state) {
    engine::Engine engine;
    content::defineCatalogue();
    content::startGame("testlevel");
    for (int frame = 0; frame < 150; ++frame) engine.runFrame(1.0f / 30);

    engine::Renderer renderer;
    engine::DrawList overlay;
    const auto draw = [&] {
        overlay.clear();
        engine::interface().draw(overlay);
        renderer.draw(overlay);
        renderer.finish();
    };
    draw();  // The first picture also merges the scenery and draws the shadow map.
    for ([[maybe_unused]] auto _ : state) draw();
}

void timeFloor(benchmark::State& state) {
    engine::Engine engine;
    engine::Renderer renderer;
    renderer.drawFloor();
    for ([[maybe_unused]] auto _ : state) renderer.drawFloor();
}

const bool added =
    compare({"drawing \"testlevel\" at 1280x720", timeTestLevel, "the floor", timeFloor, 10});

}  // namespace
