#pragma once

#include "engine/scene/object.h"

namespace content::kit {

/// Has `object` fade in each time that it is shown, while `growing` swells to its full size.
void easeIn(engine::Object& object, engine::Object* growing = nullptr);

}  // namespace content::kit
