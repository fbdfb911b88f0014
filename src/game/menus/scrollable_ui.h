#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// Fills its object, a widget, with copies of one item, and makes it just long enough for them.
/// The copies are its children, in order. Along the list, its two anchors must coincide.
class ScrollableUi : public engine::Component {
public:
    engine::Template UiPrefab;  ///< Its root is a `Widget` of a fixed size.
    int itemCount = 0;
    int Gap = 0;  ///< Units between neighbours.

    /// From the top down, and from left to right.
    void VerticalScrollar(int count, engine::Template item);
    void HorizontalScrollar(int count, engine::Template item);
    /// "vertical" or "horizontal", with the item and the count that it holds.
    void ScrollView(std::string_view action);

private:
    void fill(engine::Vec2 direction);
};

}  // namespace game
