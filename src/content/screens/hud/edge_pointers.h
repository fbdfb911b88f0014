#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace content {

/// Arrows round the edge of the screen, which show the way to turn for the nearest enemies and
/// objectives that are out of view. Its object is a widget that fills the screen.
class EdgePointers final : public engine::Component {
public:
    /// Points at `target` whenever that is active and out of view.
    void track(engine::Object& target, engine::Color color);

    void onLateFrame() override;

private:
    struct Target {
        engine::Ref<engine::Object> object;
        engine::Color color;
    };
    std::vector<Target> targets_;
};

void addEdgePointers(engine::Object& parent);

}  // namespace content
