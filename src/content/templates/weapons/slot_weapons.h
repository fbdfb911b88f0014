#pragma once

#include "engine/scene/template.h"

namespace content {

/// Defines the weapon-slot soldier's first- and third-person models, by the weapon table's paths.
void defineSlotWeapons();

/// The third-person models that have no path in the table.
engine::Template carriedLauncherModel();
engine::Template carriedGrenadeModel();

}  // namespace content
