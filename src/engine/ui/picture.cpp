#include "engine/ui/picture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

/// Keeps what lies up to half a turn clockwise of a ray from `centre`; 0 degrees is up.
HalfPlane clockwiseOf(Vec2 centre, float degrees) {
    return {centre, {std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))}};
}

HalfPlane straightCut(Rect area, FillMode mode, float fill) {
    switch (mode) {
        case FillMode::leftwards:
            return {area.at({1 - fill, 0}), {1, 0}};
        case FillMode::upwards:
            return {area.at({0, fill}), {0, -1}};
        case FillMode::downwards:
            return {area.at({0, 1 - fill}), {0, 1}};
        default:
            return {area.at({fill, 0}), {-1, 0}};
    }
}

}  // namespace

void Picture::paint(Painter& painter, Rect area) const {
    if (fill >= 1) return painter.sprite(sprite, area, color);
    if (!(fill > 0)) return;
    if (fillMode != FillMode::clockwise) {
        return painter.sprite(sprite, area, color, std::array{straightCut(area, fillMode, fill)});
    }
    // Two half planes can only bound a wedge of less than half a turn.
    constexpr float widestWedge = 120;
    const float end = fillStart + 360 * fill;
    for (float from = fillStart; from < end; from += widestWedge) {
        const float to = std::min(from + widestWedge, end);
        const Vec2 centre = area.centre();
        painter.sprite(sprite, area, color,
                       std::array{clockwiseOf(centre, from), clockwiseOf(centre, to + 180)});
    }
}

void CameraView::paint(Painter& painter, Rect area) const {
    if (camera && camera->running()) painter.view(*camera, area);
}

}  // namespace engine
