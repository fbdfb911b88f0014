#include "content/scenes/main_menu.h"

#include "content/scenes/menu_backdrop.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/panels.h"
#include "content/screens/title_card.h"
#include "engine/scene/scene.h"
#include "game/core/sound_controller.h"

namespace content {

using namespace engine;

void buildMainMenu(Scene& scene) {
    addMenuBackdrop(scene);

    Object& screen = kit::canvas(scene.create("Menu"));
    const Sprite shade = theme::plate::fade(theme::ink.withAlpha(0.7f), theme::clear);
    kit::picture(screen, "Shade", shade, Placement::leftStrip(1100));
    Object& title = addGameTitle(screen, Placement::at(anchor::topLeft, gameTitleSize, {40, -70}));
    title.setLocalScale(Vec3(0.66f));
    kit::easeIn(title);

    game::hub().soundController->PlayMainMenuMusic();
}

}  // namespace content
