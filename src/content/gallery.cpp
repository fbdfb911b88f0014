#include "content/gallery.h"

namespace content {

std::vector<GallerySheet> gallerySheets() {
    std::vector<GallerySheet> sheets;
    return sheets;
}

}  // namespace content
