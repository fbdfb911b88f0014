#pragma once

#include "engine/mesh/shape.h"
#include "engine/render/image.h"

namespace content::menus {

/// A flat picture of `shape`, as large as fits, with its z axis pointing right. It takes no device
/// and no time in later frames, so a screen can show many at once.
engine::Image sideView(const engine::Shape& shape, glm::ivec2 pixels);

}  // namespace content::menus
