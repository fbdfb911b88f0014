#pragma once

#include "engine/math/rect.h"
#include "engine/scene/object.h"

namespace engine {

/// Points of a rectangle, as fractions of its size from the bottom left.
namespace anchor {
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 bottomRight{1, 0};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 centre{0.5f, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 topRight{1, 1};
}  // namespace anchor

/// Where a widget lies in its parent, in canvas units with y up. The default fills the parent.
struct Placement {
    Vec2 anchorMin{0, 0};  ///< The two anchors span a part of the parent.
    Vec2 anchorMax{1, 1};
    Vec2 pivot = anchor::centre;  ///< The point of the widget that its object stands on.
    Vec2 position;                ///< Of the pivot, from the same point of the anchors' span.
    Vec2 size;                    ///< Added to the anchors' span.

    /// Puts the widget's `point` on the parent's, moved by `offset`.
    static Placement at(Vec2 point, Vec2 size, Vec2 offset = {}) {
        return {point, point, point, offset, size};
    }
    /// Puts the widget's centre there instead, so that it scales and turns about its middle.
    static Placement centredAt(Vec2 point, Vec2 size, Vec2 offset = {}) {
        return {point, point, anchor::centre, offset, size};
    }
    /// Fills the parent but for these margins.
    static Placement inset(float left, float top, float right, float bottom) {
        return {.position = Vec2{left - right, bottom - top} * 0.5f,
                .size = {-left - right, -top - bottom}};
    }
    static Placement inset(float margin) { return inset(margin, margin, margin, margin); }
    /// Strips along one edge of the parent, `distance` from it and `margin` short at both ends.
    static Placement topStrip(float height, float distance = 0, float margin = 0) {
        return {{0, 1}, {1, 1}, anchor::top, {0, -distance}, {-2 * margin, height}};
    }
    static Placement bottomStrip(float height, float distance = 0, float margin = 0) {
        return {{0, 0}, {1, 0}, anchor::bottom, {0, distance}, {-2 * margin, height}};
    }
    static Placement leftStrip(float width, float distance = 0, float margin = 0) {
        return {{0, 0}, {0, 1}, anchor::left, {distance, 0}, {width, -2 * margin}};
    }
    static Placement rightStrip(float width, float distance = 0, float margin = 0) {
        return {{1, 0}, {1, 1}, anchor::right, {-distance, 0}, {width, -2 * margin}};
    }
};

/// The rectangle of an object under a `Canvas`. The object's local position is the pivot, in canvas
/// units from the parent's pivot, and its world position is in screen pixels: move, scale and turn
/// the object as any other. Later siblings draw over earlier ones.
class Widget final : public Component {
public:
    /// Takes touches, and so shields what lies under it. One with a listener does so anyway.
    bool catchesPointer = false;
    bool clipsChildren = false;  ///< For drawing and touches alike.

    void place(const Placement& placement);
    Placement placement() const;

    /// The pivot's offset from its anchors, which holds when the parent changes size.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    Vec2 size() const;
    void setSize(Vec2 size);
    /// Its corners, from the pivot.
    Rect rect() const;
    /// The upright box around it, in pixels.
    Rect screenRect() const;
    /// A screen point as seen from the pivot, in the units of `rect`.
    Vec2 toLocal(Vec2 screenPoint) const;
    bool contains(Vec2 screenPoint) const;

    /// The widget of the parent object, or null.
    Widget* parent() const;

    /// Moves the object as far as its anchors have moved. Each frame's layout does this.
    void followAnchors();

private:
    Rect parentRect() const;

    Vec2 anchorMin_ = anchor::centre;
    Vec2 anchorMax_ = anchor::centre;
    Vec2 pivot_ = anchor::centre;
    Vec2 extraSize_;
    Vec2 anchorPoint_;  ///< Where the anchors were when last followed, in the parent's units.
};

/// Makes a child of `parent` that carries a placed widget.
Widget& addWidget(Object& parent, std::string name, const Placement& placement = {});

}  // namespace engine
