#include "content/models/scenery/exhibits.h"

#include "content/models/scenery/piece_kinds.h"

namespace content::scenery {

GallerySheet exhibits() {
    GallerySheet sheet{.name = "scenery"};
    for (const PieceKind& kind : pieceKinds()) {
        // Holds `kind` by reference, so the entries of pieceKinds() must outlive the sheet.
        const auto build = [&kind](engine::Object& root) { kind.model().standIn(root); };
        sheet.exhibits.push_back({.model = {std::string(kind.name), build}});
    }
    return sheet;
}

}  // namespace content::scenery
