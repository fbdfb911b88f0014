#pragma once

#include "engine/anim/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Widget;

/// Each starts from where its target stands by then, and does nothing once that is destroyed.
Tween tweenAnchored(Widget& target, Vec2 to, float duration);
Tween tweenAlpha(CanvasGroup& target, float to, float duration);
Tween tweenColor(Graphic& target, Color to, float duration);

/// To an anchored position along one axis. The other stays as it is at the time of the call.
Tween slideToX(Widget& target, float x, float duration, Ease ease = Ease::linear);
Tween slideToY(Widget& target, float y, float duration, Ease ease = Ease::linear);

}  // namespace engine
