#pragma once

#include "app/options.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"

namespace engine {
class Renderer;
}

namespace app {

/// One run of the game: an engine with its folders, its saved preferences and the catalogue,
/// ready for `content::startGame`. Whatever stands in the way is an `Error`.
class Session {
public:
    explicit Session(const SessionOptions& options);

    engine::Engine& engine() { return engine_; }
    /// Draws the scene, and the interface over it.
    void draw(engine::Renderer& renderer);

private:
    engine::Engine engine_;
    engine::DrawList overlay_;
};

}  // namespace app
