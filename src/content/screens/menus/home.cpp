/*
 * Builds the home screen: title, main actions, reward buttons, promotion tiles and a footer. The
 * `MainMenuUIController` is added to the root before the buttons, because their handlers keep a
 * reference to it. The large buttons share one route, `ButtonClick` with the name of an action,
 * while the footer's buttons call functions of their own. The helpers reach into finished buttons
 * through the child names "Caption" and "Icon", so those names must match what the kit makes.
 */
#include "content/screens/kit/choices.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/menus/campaign.h"
#include "content/screens/menus/panels.h"
#include "content/screens/rewards/reward_buttons.h"
#include "content/screens/services/promotion.h"
#include "content/screens/title_card.h"
#include "content/sounds/interface_sounds.h"
#include "engine/audio/audio_source.h"
#include "game/core/constants.h"
#include "game/economy/ads/video_offer.h"
#include "game/economy/promotion/share.h"
#include "game/menus/main_menu_ui_controller.h"

namespace content::menus {

using namespace engine;
using game::MainMenuUIController;
using theme::gap;
using theme::padding;

namespace {

constexpr float columnWidth = 640;
// Two halves and the gap between them add up to the full column, which lines the grid up with the
// play button.
constexpr float halfWidth = (columnWidth - gap) / 2;

Button& actionButton(Object& parent, MainMenuUIController& menu, const char* action,
                     const kit::ButtonLook& look) {
    // The action is both the button's name and what `ButtonClick` receives. Only the pointer is
    // copied, so pass string literals or other text that outlives the button.
    return kit::textButton(parent, action, look, [&menu, action] { menu.ButtonClick(action); });
}

void addPlayButton(Object& parent, MainMenuUIController& menu) {
    Button& play = actionButton(parent, menu, "Play",
                                {.text = "Play",
                                 .icon = "play",
                                 .tone = kit::Tone::primary,
                                 .place = kit::sized({columnWidth, 140}),
                                 .key = Key::enter});
    Object& caption = play.object().child("Caption");
    // Makes room for a second line in a button 140 high: the caption takes 80 from 8 below the
    // top, and the progress line takes 42 from 84 below it.
    caption.require<Widget>().place(Placement::inset(120, 8, padding, 52));
    caption.require<Label>().style.align = anchor::left;
    // The level is read once, as the screen is built.
    kit::label(play.object(), "Progress", titleOf(game::levelToPlayNext()),
               Placement::inset(122, 84, padding, 14),
               theme::text::caption.colored(theme::ink).aligned(anchor::left));
}

void addActions(Object& parent, MainMenuUIController& menu) {
    Object& actions = kit::column(parent, "Actions", Placement::bottomStrip(380));
    addPlayButton(actions, menu);

    const Placement half = kit::sized({halfWidth, 100});
    // Four buttons in two columns make two rows of 100 with one gap, hence the height of 200 plus
    // `gap`.
    Object& grid = kit::grid(actions, "Others", kit::sized({columnWidth, 200 + gap}), 2);
    // Returns the button's object so that a caller can restyle one button, as is done below for
    // the video's icon.
    const auto add = [&](const char* action, Phrase text, const char* icon) -> Object& {
        Object& button = actionButton(grid, menu, action, {text, icon, {}, half}).object();
        button.child("Caption").require<Label>().style.size = 34;
        return button;
    };
    add("Weapon", "Weapons", "gun");
    add("StoreInApp", "Store", "store");
    add("Settings", "Settings", "settings");
    Object& video = add("WatchVideo", tr("+{} cash", game::cashPerVideo), "video");
    video.child("Icon").require<Picture>().sprite.color = theme::green;
}

void addFooter(Object& root, MainMenuUIController& menu) {
    constexpr float height = 64;
    Object& footer =
        kit::row(root, "Footer", Placement::bottomStrip(height, padding, padding), anchor::right);
    const Placement square = kit::sized(Vec2{height});
    // Without a link the button is not made at all, and the row closes up. The same goes for the
    // next button.
    if (!game::Constants::RATE_US_LINK().empty()) {
        kit::iconButton(footer, "RateUs", {.icon = "star", .place = square},
                        [&menu] { menu.ratePressed(); });
    }
    if (!game::Constants::MORE_GAMES_LINK().empty()) {
        kit::iconButton(footer, "MoreGames", {.icon = "gamepad", .place = square},
                        [&menu] { menu.moreGamesPressed(); });
    }
    kit::iconButton(footer, "Share", {.icon = "share", .place = square}, game::Share::CallToShare);
    menu.dropdown = kit::languageDropdown(footer, "Language", kit::sized({340, height}));
    // The new index is ignored, since the controller is handed the dropdown itself.
    // `menu.dropdown` is looked up when the handler runs and must still be set then.
    menu.dropdown->changed.connect([&menu](int) { menu.FuctionDropdown(*menu.dropdown); });
}

}  // namespace

Object& addHome(Object& canvas) {
    Object& root = kit::group(canvas, "Home");
    root.add<AudioSource>().holdsWhileTimeStands = false;
    // Lives on the root, above every button that refers to it.
    auto& menu = root.add<MainMenuUIController>();
    menu.clickClip = sounds::buttonClick();
    kit::easeIn(root);

    const Sprite shade = theme::plate::fade(theme::ink.withAlpha(0.8f), theme::clear);
    // Made before the column so that it lies behind. The column ends at 120 + 640 = 760, so the
    // shade reaches 390 beyond it.
    kit::picture(root, "Shade", shade, Placement::leftStrip(1150));
    Object& column =
        kit::group(root, "Column", Placement::at(anchor::left, {columnWidth, 780}, {120, -20}));
    addGameTitle(column, Placement::at(anchor::top, gameTitleSize)).setLocalScale(Vec3{0.62f});
    addActions(column, menu);
    rewards::addRewardButtons(
        root, Placement::at(anchor::topRight, rewards::rewardButtonsSize, {-padding, -10 * gap}),
        menu);
    addPromotionTiles(root, Placement::at(anchor::bottomRight, {480, 88}, {-gap, 10 * gap}));
    addFooter(root, menu);
    return root;
}

}  // namespace content::menus
