#include "content/gallery.h"

#include "content/models/people/person.h"
#include "content/models/scenery/exhibits.h"

namespace content {

std::vector<GallerySheet> gallerySheets() {
    std::vector<GallerySheet> sheets;
    sheets.push_back(peopleSheet());
    sheets.push_back(peopleClipsSheet());
    sheets.push_back(scenery::exhibits());
    return sheets;
}

}  // namespace content
