/*
 * Works out a widget's rectangle from its anchors, pivot and extra size, and keeps its object's
 * local position in step with them. The local position is what is stored: the anchored position is
 * read back as its distance from anchorPoint_, so the anchors must be followed before a new one is
 * written. Sizes are computed afresh on each call, and climb through the parent widgets for as
 * long as the anchors span a part of them.
 */
#include "engine/ui/widget.h"

namespace engine {

void Widget::place(const Placement& placement) {
    anchorMin_ = placement.anchorMin;
    anchorMax_ = placement.anchorMax;
    pivot_ = placement.pivot;
    extraSize_ = placement.size;
    setAnchoredPosition(placement.position);
}

Placement Widget::placement() const {
    return {anchorMin_, anchorMax_, pivot_, anchoredPosition(), extraSize_};
}

Vec2 Widget::anchoredPosition() const {
    return Vec2{object().localPosition()} - anchorPoint_;
}

void Widget::setAnchoredPosition(Vec2 position) {
    followAnchors();
    const Vec3 local{anchorPoint_ + position, 0};
    if (local != object().localPosition()) object().setLocalPosition(local);
}

Vec2 Widget::size() const {
    const Vec2 span = anchorMax_ - anchorMin_;
    // Anchors that coincide need no parent size, which ends the climb here. With a parent 200
    // wide, anchors at 0 and 1 and an extra width of -20, the result is 180.
    return span == Vec2{} ? extraSize_ : extraSize_ + parentRect().size() * span;
}

void Widget::setSize(Vec2 size) {
    extraSize_ = size - parentRect().size() * (anchorMax_ - anchorMin_);
}

Rect Widget::rect() const {
    const Vec2 extent = size();
    return {-extent * pivot_, extent * (1.0f - pivot_)};
}

Rect Widget::screenRect() const {
    const Rect local = rect();
    const auto onScreen = [&](Vec2 corner) {
        return Vec2{object().worldPose().toWorld({local.at(corner), 0})};
    };
    // Starts as a point and grows over the other corners, since any corner of a turned widget may
    // be the outermost.
    Rect box{onScreen(anchor::bottomLeft), onScreen(anchor::bottomLeft)};
    for (const Vec2& corner : {anchor::bottomRight, anchor::topLeft, anchor::topRight}) {
        const Vec2 point = onScreen(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec2 Widget::toLocal(Vec2 screenPoint) const {
    return object().worldPose().toLocal({screenPoint, 0});
}

bool Widget::contains(Vec2 screenPoint) const {
    const Vec3 scale = object().worldPose().scale;
    // A scale of zero on either axis has no inverse to take the screen point through.
    return scale.x != 0 && scale.y != 0 && rect().contains(toLocal(screenPoint));
}

Widget* Widget::parent() const {
    return object().parent() ? object().parent()->get<Widget>() : nullptr;
}

void Widget::followAnchors() {
    const Vec2 point = parentRect().at(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    if (point == anchorPoint_) return;
    // anchoredPosition() still measures from the old anchorPoint_, so the object moves before the
    // field changes. If the anchors go from 50 to 80, an object at 60 goes to 90 and keeps its
    // offset of 10.
    object().setLocalPosition({anchoredPosition() + point, 0});
    anchorPoint_ = point;
}

Rect Widget::parentRect() const {
    const Widget* above = parent();
    return above ? above->rect() : Rect{};
}

Widget& addWidget(Object& parent, std::string name, const Placement& placement) {
    Object& object = parent.addChild(std::move(name));
    object.setLocalPose({});
    Widget& widget = object.add<Widget>();
    widget.place(placement);
    return widget;
}

}  // namespace engine
