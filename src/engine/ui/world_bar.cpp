/*
 * Lists a bar among the running surfaces while it is enabled, and paints it as a track with a
 * filled part inside, at the point where the camera projects its object.
 */
#include "engine/ui/world_bar.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

constexpr float fullSizeWithin = 12;  ///< Metres.
constexpr float rim = 2;              ///< Units of track around the bar.

}  // namespace

WorldBar::WorldBar() {
    interface();
}

void WorldBar::onEnable() {
    surfaces().bars.push_back(this);
}

void WorldBar::onDisable() {
    std::erase(surfaces().bars, this);
}

void WorldBar::paint(Painter& painter, const Camera& camera) const {
    const Vec3 point = camera.worldToScreen(position());
    if (point.z < camera.nearClip) return;

    // Full size up to 12 metres, then shrinking to half at 24 and beyond: at 18 the factor is
    // 0.67, so a width of 110 becomes about 73.
    const Vec2 half = size * 0.5f * std::clamp(fullSizeWithin / point.z, 0.5f, 1.0f);
    // The rim is taken off after the scaling, so it stays 2 units wide at any distance.
    const Rect inner{-half + rim, half - rim};
    painter.moveTo({.position = point, .scale = Vec3{Canvas::scale()}}, 1);
    painter.sprite(track, {-half, half}, {});
    painter.sprite(bar, {inner.min, inner.at({value_, 1})}, {});
}

}  // namespace engine
