/*
 * Brings the engine up for one run, with folders and preferences first and the catalogue last, and
 * draws the interface through a draw list that is kept between frames.
 */
#include "app/session.h"

#include "content/catalogue.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/memory.h"
#include "engine/platform/preferences.h"
#include "engine/platform/profile_folder.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"

namespace app {

using namespace engine;

Session::Session(const SessionOptions& options) : engine_(options.seed) {
    keepLargeBlocksApart();
    if (options.data.empty()) {
        provide<DataFolder>();
    } else {
        provide<DataFolder>(options.data);
    }
    // Preferences are built on the profile folder, so the inner call has to provide that folder
    // first.
    provide<Preferences>(provide<ProfileFolder>(options.profile));
    screen() = options.size;
    if (options.now) calendar().set(*options.now);
    input().devKeys = options.devKeys;
    content::defineCatalogue();
}

void Session::draw(Renderer& renderer) {
    overlay_.clear();
    interface().draw(overlay_);
    renderer.draw(overlay_);
}

}  // namespace app
