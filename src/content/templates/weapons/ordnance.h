#pragma once

#include <string>

#include "engine/mesh/shape.h"
#include "engine/scene/template.h"

// What the first-person weapons throw and leave behind.
namespace content {

/// An explosion about `size` metres across, which is seen and heard and throws loose things about.
/// It deals no damage.
engine::Template explosionEffect(float size = 4);
/// Has `object` shake the view as it starts, as an explosion of that size does.
void addTremor(engine::Object& object, float size);
engine::Template handGrenade();
/// It flies out of the weapon camera's picture, tinkles and is gone.
engine::Template spentCase(const engine::Shape& shape);

}  // namespace content
