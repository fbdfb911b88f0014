#include "draw_benchmark.h"

#include <optional>
#include <vector>

#include "content/catalogue.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/interface.h"
#include "statistics.h"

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

constexpr int warmUps = 10;
constexpr int picturesTimed = 100;

}  // namespace

TestLevelFigures drawTestLevel() {
    TestLevel level;
    std::vector<double> pictures;
    std::vector<double> floors;
    for (int i = 0; i < warmUps + picturesTimed; ++i) {
        const double picture = drive::millisecondsOf([&] { level.draw(); });
        // As in a level: the floor meets the caches and the driver's threads as the picture did.
        const double floor = drive::millisecondsOf([&] { level.renderer().drawFloor(); });
        if (i < warmUps) continue;
        pictures.push_back(picture);
        floors.push_back(floor);
    }
    return {drive::percentile(pictures, 0.5), drive::percentile(floors, 0.5)};
}
