#pragma once

namespace game {
class raycastfire;
}

namespace content {

/// Gives the firer an effect, with its sound, for each kind of surface.
void setImpacts(game::raycastfire& firer);

}  // namespace content
