#pragma once

#include "content/gallery.h"

namespace content::weapons {

/// Every weapon from the side, at the hip and aimed; its clips; and the ammunition.
std::vector<GallerySheet> sheets();

}  // namespace content::weapons
