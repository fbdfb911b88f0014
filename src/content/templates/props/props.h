#pragma once

#include <string_view>

#include "content/gallery.h"
#include "engine/scene/template.h"

// What a level can place among its "objects"; docs/levels.md describes each.
namespace content::props {

/// Defines each of the templates below as "Props/" and its name.
void defineResources();
GallerySheet sheet();

engine::Template drum();
engine::Template gasBottleProp();
engine::Template crateProp();
engine::Template lamp();

engine::Template fuelStoreObjective();
engine::Template radioMastObjective();
engine::Template ammunitionDumpObjective();
/// Whether a resource is one of those three.
bool isObjective(std::string_view path);

engine::Template door();
engine::Template ladder();
engine::Template saw();
/// Unseen gates: one raises the alarm as the player passes, and the other praises them.
engine::Template tripwire();
engine::Template checkpoint();
engine::Template water();
/// Makes `object` a sheet of running water of `size` (x, z), whose pattern is `wavelength` long.
void addWaterSurface(engine::Object& object, engine::Vec2 size, float wavelength);

/// It walks only where the scene has a `NavMesh`.
engine::Template creature();

}  // namespace content::props
