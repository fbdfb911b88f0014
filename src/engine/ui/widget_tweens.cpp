/*
 * Builds tweens from a getter and a setter that share a guarded reference to the target. Both
 * check the reference on each call, so a tween that outlives its target writes nothing. The slides
 * go through tweenAnchored, while alpha and colour go through tweenField.
 */
#include "engine/ui/widget_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

template <class Target, class T>
Tween tweenField(Ref<Target> target, T Target::*field, T to, float duration) {
    const auto set = [=](T value) {
        if (target) (*target).*field = value;
    };
    // With the target gone the getter reports the end value, so there is still something valid to
    // start from.
    return tweenTo([=] { return target ? (*target).*field : to; }, set, to, duration);
}

}  // namespace

Tween tweenAnchored(Widget& target, Vec2 to, float duration) {
    const Ref<Widget> widget = target;
    const auto set = [=](Vec2 position) {
        if (widget) widget->setAnchoredPosition(position);
    };
    return tweenTo([=] { return widget ? widget->anchoredPosition() : to; }, set, to, duration);
}

Tween slideToX(Widget& target, float x, float duration, Ease ease) {
    // The y is read now and becomes part of the goal, so a later change of y is drawn back to this
    // value while the tween runs.
    return tweenAnchored(target, {x, target.anchoredPosition().y}, duration).ease(ease);
}

Tween slideToY(Widget& target, float y, float duration, Ease ease) {
    return tweenAnchored(target, {target.anchoredPosition().x, y}, duration).ease(ease);
}

Tween tweenAlpha(CanvasGroup& target, float to, float duration) {
    return tweenField(Ref{target}, &CanvasGroup::alpha, to, duration);
}

Tween tweenColor(Graphic& target, Color to, float duration) {
    return tweenField(Ref{target}, &Graphic::color, to, duration);
}

}  // namespace engine
