#pragma once

#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"

namespace game {

/// These move a widget to an anchored position along one axis, and keep the other.
inline engine::Tween slideToX(engine::Widget& widget, float x, float duration,
                              engine::Ease ease = engine::Ease::linear) {
    return engine::tweenAnchored(widget, {x, widget.anchoredPosition().y}, duration).ease(ease);
}

inline engine::Tween slideToY(engine::Widget& widget, float y, float duration,
                              engine::Ease ease = engine::Ease::linear) {
    return engine::tweenAnchored(widget, {widget.anchoredPosition().x, y}, duration).ease(ease);
}

}  // namespace game
