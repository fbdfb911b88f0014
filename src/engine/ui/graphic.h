#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Something drawn in the rectangle of its object's `Widget`, for as long as it is enabled.
class Graphic : public Component {
public:
    Color color;  ///< Multiplies whatever it draws.

    virtual void paint(Painter& painter, Rect area) const = 0;
};

}  // namespace engine
