#pragma once

#include "content/gallery.h"

namespace content::scenery {

/// One of each kind of piece.
GallerySheet exhibits();

}  // namespace content::scenery
