/*
 * Builds the panel shown while a level loads and gives its progress bar to a LoadingGameUI on the
 * root. The widgets are made once, but picture, title and briefing depend on the selected level,
 * so a hook sets them each time the panel is shown.
 */
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/menus/campaign.h"
#include "content/screens/menus/panels.h"
#include "game/core/startup/loading_game_ui.h"
#include "game/menus/loading_game_play.h"
#include "game/menus/menu_support.h"

namespace content::menus {

using namespace engine;
using theme::padding;

Object& addLoadingPanel(Object& canvas) {
    constexpr Vec2 pictureSize{960, 560};
    Object& root = kit::dimmer(canvas, "LoadingPanel");
    root.require<Picture>().sprite = theme::plate::flat(theme::ink);
    kit::easeIn(root);

    Object& card = kit::column(root, "Card", {}, anchor::centre, padding);
    Object& banner = kit::group(card, "Banner", kit::sized(pictureSize));
    const game::ObjectList pictures = addMissionPictures(banner, kit::sized(pictureSize));
    Label& title = kit::label(addCaptionStrip(banner, 110), "Title", {}, {}, theme::text::title);
    Label& briefing =
        kit::label(card, "Story", {}, kit::sized({pictureSize.x, 110}), theme::text::paragraph);
    // The hook runs after this call has returned, so it holds its own copy of the picture list.
    kit::whenShown(root, [pictures, &title, &briefing] {
        const game::LevelId id = game::selectedLevel();
        const auto* level = game::findLevelInTable(id.mission, id.level);
        // Missions count from 1 and the pictures from 0, so mission 3 shows the picture at index
        // 2.
        game::showOnly(pictures, id.mission - 1);
        title.setText(titleOf(id));
        // A level that is not in the table empties the briefing, which would otherwise keep the
        // text of the level before.
        briefing.setText(level ? level->lvlBriefings : "");
    });

    auto& progress = root.add<game::LoadingGameUI>();
    progress.loadingBar = kit::bar(card, "Progress", kit::sized({pictureSize.x, 20}), theme::amber);
    progress.screenName = root.name;
    progress.screenTime = game::LoadingGamePlay::delay;
    kit::label(card, "Status", "Loading", kit::sized({pictureSize.x, 40}), theme::text::caption);
    return root;
}

}  // namespace content::menus
