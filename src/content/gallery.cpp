/*
 * Collects the sheets of the model families into one list, in a fixed order that starts with the
 * people and ends with the animals.
 */
#include "content/gallery.h"

#include "content/models/animals/animal_model.h"
#include "content/models/machines/machine_models.h"
#include "content/models/people/person.h"
#include "content/models/scenery/exhibits.h"
#include "content/models/weapons/weapon_sheets.h"
#include "content/templates/props/props.h"

namespace content {

std::vector<GallerySheet> gallerySheets() {
    std::vector<GallerySheet> sheets;
    sheets.push_back(peopleSheet());
    sheets.push_back(peopleClipsSheet());
    sheets.push_back(scenery::exhibits());
    sheets.push_back(props::sheet());
    // Weapons, like animals, come as several sheets, which are moved into the list one by one.
    for (GallerySheet& sheet : weapons::sheets()) sheets.push_back(std::move(sheet));
    sheets.push_back(machines::machinesSheet());
    for (GallerySheet& sheet : animals::sheets()) sheets.push_back(std::move(sheet));
    return sheets;
}

}  // namespace content
