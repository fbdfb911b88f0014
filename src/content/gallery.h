#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/template.h"

namespace content {

/// Where the camera stands for an exhibit's pictures.
enum class GalleryView {
    around,       ///< Fitted to the model: three-quarter front, side, three-quarter back.
    side,         ///< Fitted to the model, from its right.
    firstPerson,  ///< At the model's origin, looking along its z axis.
};

/// A model to be looked over. Leave out game components that need a level around them.
struct Exhibit {
    engine::Template model;  ///< Its name labels the pictures.
    /// Clips of the model's clip player; each gets a row of poses from its start to its end.
    std::vector<std::string> clips;
    GalleryView view = GalleryView::around;
    float fieldOfView = 60;  ///< Degrees, in first person.
};

/// What `dustline-drive` draws for its `gallery` command, beside every icon of the data folder.
struct GallerySheet {
    std::string name;  ///< Of the picture file: "soldiers", "props".
    std::vector<Exhibit> exhibits;
};

std::vector<GallerySheet> gallerySheets();

}  // namespace content
