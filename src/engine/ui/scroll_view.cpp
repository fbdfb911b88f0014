/*
 * Keeps a scroll offset and places the content by it, with the two tops level at offset 0. A drag
 * sets the offset and a speed; once the finger is off, each late frame carries the offset on by
 * that speed and lets the speed decay. Drags, the wheel and momentum all go through `setOffset`,
 * whose clamping stops them at both ends.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_time.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float wheelStep = 120;  ///< Units to a notch.
constexpr float friction = 5;     ///< The rate, a second, at which momentum decays.

}  // namespace

void ScrollView::setOffset(float offset) {
    offset_ = std::clamp(offset, 0.0f, range());
    if (!content) return;

    const Rect view = object().require<Widget>().rect();
    const Rect rect = content->rect();
    content->followAnchors();
    Vec3 position = content->object().localPosition();
    position.y = view.max.y - rect.max.y + offset_;
    content->object().setLocalPosition(position);
    showThumb();
}

float ScrollView::range() const {
    if (!content) return 0;
    return std::max(0.0f, content->size().y - object().require<Widget>().size().y);
}

void ScrollView::onEnable() {
    object().require<Widget>().clipsChildren = true;
    offset_ = speed_ = 0;
    dragged_ = false;
}

void ScrollView::onLateFrame() {
    const float elapsed = gameTime().realDelta();
    // Runs even when nothing moves, so that a content that changes size is clamped and placed
    // anew. With a friction of 5, a speed of 1000 units a second coasts about 200 units.
    setOffset(dragged_ ? offset_ : offset_ + speed_ * elapsed);
    // A finger that rests before it lifts loses its speed sooner.
    speed_ *= std::exp(-friction * elapsed * (dragged_ ? 4.0f : 1.0f));
}

void ScrollView::onBeginDrag(const PointerEvent&) {
    dragged_ = true;
}

void ScrollView::onDrag(const PointerEvent& event) {
    const Widget& view = object().require<Widget>();
    const Vec2 moved = view.toLocal(event.position) - view.toLocal(event.position - event.delta);
    setOffset(offset_ + moved.y);
    if (gameTime().realDelta() > 0) speed_ = moved.y / gameTime().realDelta();
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragged_ = false;
}

void ScrollView::onWheel(float notches) {
    speed_ = 0;
    setOffset(offset_ - notches * wheelStep);
}

void ScrollView::showThumb() {
    if (!thumb) return;
    thumb->object().setActive(range() > 0);
    if (range() <= 0) return;
    const float whole = content->size().y;
    const float from = offset_ / whole;
    // With a view of 400, a content of 1000 and an offset of 150, the thumb spans 0.15 to 0.55 of
    // the way down.
    const float to = 1 - (range() - offset_) / whole;
    thumb->place(Placement{{0, 1 - to}, {1, 1 - from}});
}

}  // namespace engine
