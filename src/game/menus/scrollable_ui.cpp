/*
 * Builds a list along y or x. The two Scrollar methods store the count and the template, and pass
 * a direction to `fill`. That spawns the items, sizes the container from the first one's length
 * and then places them in order.
 */
#include "game/menus/scrollable_ui.h"

#include "engine/ui/widget.h"

namespace game {

using namespace engine;

void ScrollableUi::VerticalScrollar(int count, Template item) {
    itemCount = count;
    UiPrefab = std::move(item);
    fill({0, -1});
}

void ScrollableUi::HorizontalScrollar(int count, Template item) {
    itemCount = count;
    UiPrefab = std::move(item);
    fill({1, 0});
}

void ScrollableUi::ScrollView(std::string_view action) {
    if (action == "vertical") VerticalScrollar(itemCount, UiPrefab);
    if (action == "horizontal") HorizontalScrollar(itemCount, UiPrefab);
}

void ScrollableUi::fill(Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    std::vector<Widget*> items;
    for (int i = 0; i < itemCount; ++i) {
        Object& item = spawn(UiPrefab, object());
        item.name = fmt::format("{} item at ({})", object().name, i);
        items.push_back(&item.require<Widget>());
    }
    // An empty list has no front item, and gives the container a length of 0.
    const float itemLength = items.empty() ? 0 : items.front()->size()[along];
    const float pitch = itemLength + static_cast<float>(Gap);

    auto& container = object().require<Widget>();
    Vec2 size = container.size();
    size[along] = pitch * static_cast<float>(items.size());
    container.setSize(size);
    Vec2 position;
    position[along] = (container.parent()->size()[along] - size[along]) / 2;
    container.setAnchoredPosition(position);

    // Half an item in from the starting end. Three items of 100 with a gap of 20 make a length of
    // 360, so a vertical list has its centres at 130, 10 and -110.
    Vec2 centre = direction * (itemLength - size[along]) * 0.5f;
    for (Widget* item : items) {
        item->place(Placement::at(anchor::centre, item->size(), centre));
        centre += direction * pitch;
    }
}

}  // namespace game
