/*
 * Photographs the exhibits and icons that match a filter, and saves them as contact sheets. The
 * driver is reopened before and after, so any running game is ended and later commands begin with
 * a fresh session.
 */
#include "gallery/gallery.h"

#include "driver.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/error.h"
#include "gallery/contact_sheet.h"
#include "gallery/studio.h"
#include "script.h"

namespace drive {

using namespace engine;

void saveGallery(Driver& driver, const std::string& folder, std::string_view filter) {
    createFolder(folder);
    driver.reopen();
    Studio studio(driver);
    bool matched = false;
    const auto wanted = [&](std::string_view sheet, std::string_view name) {
        // A match on the sheet's name takes all its exhibits; otherwise each is judged by its own
        // name. `matched` remembers whether anything was ever wanted.
        const bool matches = containsText(sheet, filter) || containsText(name, filter);
        matched = matched || matches;
        return matches;
    };

    for (const content::GallerySheet& source : content::gallerySheets()) {
        ContactSheet sheet(folder + "/" + source.name);
        for (const content::Exhibit& exhibit : source.exhibits) {
            if (!wanted(source.name, exhibit.model.name)) continue;
            for (const std::vector<Image>& row : studio.photograph(exhibit)) sheet.add(row);
        }
        sheet.savePage();
    }

    ContactSheet icons(folder + "/icons");
    for (const std::string& name : dataFolder().list("icons", ".svg")) {
        if (wanted("icons", name)) icons.add({studio.photographIcon(name)});
    }
    icons.savePage();

    // Comes before the check, so that the driver is reopened even when nothing matched.
    driver.reopen();
    if (!matched) throw Error("nothing in the gallery is called \"{}\"", filter);
}

}  // namespace drive
