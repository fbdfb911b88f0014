/*
 * Measures the child widgets row by row, aligns the block they form within the frame, and then
 * places them from the top row down, with y growing upwards.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/widget.h"

namespace engine {
namespace {

struct Row {
    std::vector<Widget*> widgets;
    Vec2 size;
};

std::vector<Row> rowsOf(const Object& parent, int columns, float gap) {
    std::vector<Row> rows;
    for (Object* child : parent.children()) {
        auto* widget = child->activeSelf() ? child->get<Widget>() : nullptr;
        if (!widget) continue;
        // A new row gets a widget at once, so its count is never 0 here, and with `columns` at 0
        // everything stays in the first row.
        if (rows.empty() || std::ssize(rows.back().widgets) == columns) {
            // Starting at minus one gap cancels the gap added with the first widget: widths 10 and
            // 20 with a gap of 5 give -5 + 15 + 25 = 35.
            rows.push_back({.size = {-gap, 0}});
        }
        Row& row = rows.back();
        row.widgets.push_back(widget);
        row.size = {row.size.x + gap + widget->size().x, std::max(row.size.y, widget->size().y)};
    }
    return rows;
}

/// Puts its bottom left corner on a point of its parent.
void moveCorner(Widget& widget, Vec2 corner) {
    widget.followAnchors();
    // If the rectangle's left edge is at -20, the widget's origin lands 20 to the right of
    // `corner`.
    const Vec3 position{corner - widget.rect().min, 0};
    if (position != widget.object().localPosition()) widget.object().setLocalPosition(position);
}

}  // namespace

void Layout::arrange() {
    const std::vector<Row> rows = rowsOf(object(), columns, gap.x);
    Vec2 whole{0, rows.empty() ? 0 : -gap.y};
    for (const Row& row : rows)
        whole = {std::max(whole.x, row.size.x), whole.y + gap.y + row.size.y};

    const Widget& frame = object().require<Widget>();
    const Vec2 corner = frame.rect().at(align) - whole * align;
    float top = corner.y + whole.y;
    for (const Row& row : rows) {
        // The rows of a grid start level, so that a short last one keeps to its columns.
        float x = corner.x + (columns == 1 ? (whole.x - row.size.x) * align.x : 0);
        for (Widget* widget : row.widgets) {
            const Vec2 size = widget->size();
            // The row's spare height is shared out by `align.y`: a child 10 high in a row of 30
            // rises by 10 at 0.5.
            moveCorner(*widget, {x, top - row.size.y + (row.size.y - size.y) * align.y});
            x += size.x + gap.x;
        }
        top -= row.size.y + gap.y;
    }
}

}  // namespace engine
