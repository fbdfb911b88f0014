#pragma once

#include "engine/ui/widget.h"

namespace content {

/// The radar, which turns with the player's view. One serves every rig.
void addRadar(engine::Object& parent, const engine::Placement& place);

/// What an icon on the radar stands for.
enum class Blip { soldier, vehicle, objective, quarry, beast, prey };

/// Puts `object` on the scene's radar, if there is one, for as long as the object is active.
/// All but prey are pointed at from the edge of the screen too.
void addBlip(engine::Object& object, Blip kind);

}  // namespace content
