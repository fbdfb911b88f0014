#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Places the active child widgets of its object in rows, each frame. They keep their own sizes.
/// To move one freely, as a tween does, wrap it in an empty widget.
class Layout final : public Component {
public:
    static constexpr int oneRow = 0;

    int columns = oneRow;    ///< Children to a row: 1 makes a column, more a grid.
    Vec2 gap;                ///< Units between neighbours.
    Vec2 align{0.5f, 0.5f};  ///< Of the whole in the widget, and of each child in its row.

    void arrange();
};

}  // namespace engine
