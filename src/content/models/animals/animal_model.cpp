/*
 * Builds an animal's model for a species and hangs it below a scene object. Anatomy comes first;
 * skeleton, mesh and clips derive from it, and the state machine from the clips. The result is
 * cached per species, so that herds and gallery exhibits share one model.
 */
#include "content/models/animals/animal_model.h"

#include <map>

#include "content/gallery.h"
#include "content/models/animals/animal_clips.h"
#include "engine/anim/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::animals {

using namespace engine;

namespace {

Exhibit exhibit(Species species, std::vector<std::string> clips = {}) {
    const auto build = [species](Object& root) {
        addModel(root, species);
        auto& player = root.add<ClipPlayer>();
        for (const ClipPtr& clip : modelOf(species).clips) player.addClip(clip);
    };
    // Must be read before `clips` is moved from in the next statement.
    const GalleryView view = clips.empty() ? GalleryView::around : GalleryView::side;
    return {{nameOf(species), build}, std::move(clips), view};
}

}  // namespace

// Callers may keep the reference: a `std::map` does not move its entries when others are added.
const Model& modelOf(Species species) {
    static std::map<Species, Model> models;
    if (!models.contains(species)) {
        const Anatomy body = anatomyOf(species);
        const std::vector<ClipPtr> clips = clipsOf(body);
        models[species] = {body, skeletonOf(body), figureOf(body).mesh(), clips, machineOf(clips)};
    }
    return models[species];
}

void addModel(Object& root, Species species) {
    const Model& model = modelOf(species);
    // The shadow follows the body's length: 0.66 for a gazelle gives 0.528.
    addSkinnedModel(root, model.skeleton, model.mesh).contactShadow = 0.8f * model.body.length;
}

std::vector<GallerySheet> sheets() {
    GallerySheet standing{"animals", {}};
    for (Species species : allSpecies) standing.exhibits.push_back(exhibit(species));
    return {
        standing,
        {"animal-clips",
         {exhibit(Species::oryx, {"Graze", "Walk", "Run", "Die"}),
          exhibit(Species::lion, {"Run", "Attack", "Die"}), exhibit(Species::boar, {"Attack"})}}};
}

}  // namespace content::animals
