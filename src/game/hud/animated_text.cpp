#include "game/hud/animated_text.h"

#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/hud/ui_pop_up_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float rise = 80;        // Units.
constexpr float lifetime = 0.8f;  // Seconds.

/// Just above the pointer, in the units of `area`, moved so that a text of `size` can rise there
/// unclipped.
Vec2 startingPoint(const Widget& area, Vec2 size) {
    const Rect bounds = area.rect();
    if (input().pointerCaptured()) return bounds.at({0.5f, 0.6f});
    const Vec2 lowest = bounds.min + size / 2.0f;
    const Vec2 highest = bounds.max - size / 2.0f - Vec2{0, rise};
    const Vec2 clearOfFinger = area.toLocal(pointerPosition()) + Vec2{0, size.y};
    return glm::min(glm::max(clearOfFinger, lowest), highest);
}

}  // namespace

void AnimatedText::setText(Phrase s) {
    desc->setText(std::move(s));
}

void AnimatedText::onEnable() {
    // It goes with its tween, on real time, or it would hang in the air of a paused game.
    auto& widget = object().require<Widget>();
    startTween(object(),
               slideToY(widget, widget.anchoredPosition().y + rise, lifetime).onComplete([this] {
                   DisableNow();
               }));
}

Object& raiseText(const Template& recipe, Object& parent, Phrase text) {
    Object& copy = spawn(recipe, parent);
    auto& widget = copy.require<Widget>();
    widget.followAnchors();
    copy.setLocalPosition({startingPoint(parent.require<Widget>(), widget.size()), 0});
    copy.require<AnimatedText>().setText(std::move(text));
    copy.setActive(true);
    return copy;
}

Object& raiseText(Object& parent, Phrase text) {
    return raiseText(resources().load<Template>(popUpResource::risingText), parent,
                     std::move(text));
}

}  // namespace game
