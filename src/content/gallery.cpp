#include "content/gallery.h"

#include "content/models/people/person.h"

namespace content {

std::vector<GallerySheet> gallerySheets() {
    std::vector<GallerySheet> sheets;
    sheets.push_back(peopleSheet());
    sheets.push_back(peopleClipsSheet());
    return sheets;
}

}  // namespace content
