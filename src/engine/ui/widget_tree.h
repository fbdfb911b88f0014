#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/shared.h"
#include "engine/ui/widget.h"

namespace engine {

class Canvas;
class WorldBar;

/// What is running, in the order that it was shown.
struct Surfaces {
    std::vector<Canvas*> canvases;
    std::vector<WorldBar*> bars;
};

inline Surfaces& surfaces() {
    return shared<Surfaces>();
}

/// What a widget takes from the groups and clips around it.
struct Surroundings {
    float alpha = 1;
    bool reachable = true;  ///< By the pointer.
    std::optional<Rect> clip;
};

/// Visits every active widget in drawing order. The visitor must not change the tree.
void forEachWidget(const std::function<void(Widget&, const Surroundings&)>& visit);

/// The topmost widget there that catches the pointer, or null.
Object* widgetAt(Vec2 screenPoint);

/// Whether a touch in the middle of the widget would go to it.
bool uncovered(const Widget& widget);

template <class Listener>
bool listens(Object& object) {
    bool found = false;
    object.notify<Listener>([&](Listener&) { found = true; });
    return found;
}

/// The first object from `object` upwards that has a running `Listener`, or null.
template <class Listener>
Object* nearestListening(Object* object) {
    while (object && !listens<Listener>(*object)) object = object->parent();
    return object;
}

}  // namespace engine
