#pragma once

#include "engine/anim/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Picture;
class Widget;

/// Each starts from where its target stands by then, and does nothing once that is destroyed.
Tween tweenAnchored(Widget& target, Vec2 to, float duration);
Tween tweenAlpha(CanvasGroup& target, float to, float duration);
Tween tweenColor(Graphic& target, Color to, float duration);
Tween tweenFill(Picture& target, float to, float duration);

}  // namespace engine
