#include <optional>

#include "comparison.h"
#include "content/catalogue.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/interface.h"

namespace {

/// "testlevel" after five seconds of play, ready to draw.
class TestLevel {
public:
    TestLevel() {
        content::defineCatalogue();
        content::startGame("testlevel");
        for (int frame = 0; frame < 150; ++frame) engine_.runFrame(1.0f / 30);
        renderer_.emplace();
        draw();  // The first picture also merges the scenery and draws the shadow map.
    }

    void draw() {
        overlay_.clear();
        engine::interface().draw(overlay_);
        renderer_->draw(overlay_);
        renderer_->finish();
    }

    engine::Renderer& renderer() { return *renderer_; }

private:
    engine::Engine engine_;
    std::optional<engine::Renderer> renderer_;
    engine::DrawList overlay_;
};

void timeTestLevel(benchmark::State& state) {
    TestLevel level;
    for ([[maybe_unused]] auto _ : state) level.draw();
}

/// Each floor comes after a picture, as in a game.
void timeFloor(benchmark::State& state) {
    TestLevel level;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        level.draw();
        state.ResumeTiming();
        level.renderer().drawFloor();
    }
}

const bool added =
    compare({"drawing \"testlevel\" at 1280x720", timeTestLevel, "the floor", timeFloor, 10});

}  // namespace
