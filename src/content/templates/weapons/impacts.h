#pragma once

#include "engine/scene/template.h"

namespace game {
class raycastfire;
}

namespace content {

/// Gives the firer an effect, with its sound, for each kind of surface.
void setImpacts(game::raycastfire& firer);
/// Sparks that leave no mark, on a surface whose normal is the y axis.
engine::Template sparkImpact();

}  // namespace content
