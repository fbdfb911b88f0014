/*
 * Records where the object has been, newest point first, and turns the points into a ribbon that
 * faces the eye. `onLateFrame` ages, drops and adds points; `addEffects` only reads them, so it
 * can serve several cameras.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/scene/game_time.h"

namespace engine {

void TrailRenderer::onLateFrame() {
    constexpr float shortestStretch = 0.05f;
    for (Point& point : points_) point.age += deltaTime();
    // One expired point stays, so that the tail fades out instead of ending short.
    while (points_.size() > 1 && points_[points_.size() - 2].age >= time) points_.pop_back();
    // The distance is measured from the last recorded point, so slow movement adds up: at 0.02 m a
    // frame, a point is added every third frame.
    if (points_.empty() || distance(points_.front().position, position()) > shortestStretch) {
        points_.push_front({position()});
    }
}

void TrailRenderer::addEffects(EffectBatch& batch) const {
    if (points_.size() < 2) return;
    std::vector<EffectVertex> pairs;
    pairs.reserve(2 * points_.size());
    const float row = 0.5f * (sprite.min.y + sprite.max.y);

    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point& point = points_[i];
        // The direction runs between both neighbours, which smooths bends; an end point stands in
        // for its own missing neighbour.
        const Vec3 along = points_[i == 0 ? 0 : i - 1].position -
                           points_[std::min(i + 1, points_.size() - 1)].position;
        const float life = point.age / time;
        // Perpendicular to both the ribbon and the line of sight, and half the width long, as each
        // point gets a vertex on either side.
        const Vec3 across =
            normalized(cross(along, point.position - batch.eye().position)) *
            (0.5f * widthSeen(lerp(startWidth, endWidth, life), point.position, batch));
        const Color color = lerp(startColor, endColor, life);
        pairs.push_back({point.position - across, color, {sprite.min.x, row}});
        pairs.push_back({point.position + across, color, {sprite.max.x, row}});
    }
    batch.addStrip(material, pairs);
    if (headSize > 0) addHead(batch);
}

// With `widestInView` at 0.02, a point 3 m from the eye is at most 0.06 m wide.
float TrailRenderer::widthSeen(float width, Vec3 at, const EffectBatch& batch) const {
    return std::min(width, widestInView * distance(at, batch.eye().position));
}

void TrailRenderer::addHead(EffectBatch& batch) const {
    const Vec3 centre = points_.front().position;
    batch.addBillboard(material, sprite, centre, widthSeen(headSize, centre, batch), startColor);
}

}  // namespace engine
