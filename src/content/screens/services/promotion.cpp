/*
 * Covers two separate jobs: the window that asks for a rating, and the tiles that promote other
 * games. The window is registered as a template and is built by buildRateUs() only when that
 * template is used. For the tiles, fillPromotedGames() loads the lists into their holder, and
 * addPromotionTiles() makes a fixed number of hidden buttons for a UI controller to fill.
 */
#include "content/screens/services/promotion.h"

#include "content/screens/kit/buttons.h"
#include "content/screens/services/advertising.h"
#include "engine/platform/data_node.h"
#include "engine/scene/resources.h"
#include "game/economy/promotion/promotional_splash.h"
#include "game/economy/promotion/rate_us_controller.h"
#include "game/economy/promotion/rate_us_screen.h"

namespace content {

using namespace engine;
using namespace game;
using theme::controlHeight;
using theme::padding;

namespace {

constexpr Vec2 tileSize = theme::iconButtonSize;

std::vector<GameIcons> readGames(const DataNode& list) {
    std::vector<GameIcons> games;
    // A list that is left out of the file counts as empty. Within an entry only the name has no
    // default: a missing link becomes empty text, and a missing icon the gamepad.
    for (const DataNode& node : list.itemsOrNone()) {
        node.allowOnly({"name", "link", "icon"});
        games.push_back({node["name"].text(), node["link"].textOr(""),
                         iconSprite(node["icon"].textOr("gamepad"), theme::paper)});
    }
    return games;
}

Object& addTiles(Object& parent, std::string name, int count) {
    // One padding is counted for each tile, although there is one gap fewer. Three tiles take
    // three widths and two gaps, which leaves half a padding at either end. Two such rows placed
    // edge to edge, as in addPromotionTiles(), therefore still show one full padding between their
    // tiles.
    const float width = static_cast<float>(count) * (tileSize.x + padding);
    Object& row =
        kit::row(parent, std::move(name), kit::sized({width, tileSize.y}), anchor::centre, padding);
    for (int i = 0; i < count; ++i) {
        // The blank text is a placeholder for the "Caption" child, which is fetched by name below
        // and later holds the game's name.
        Button& button = kit::iconButton(row, "PromotedGame", {.text = " ", .icon = "gamepad"});
        auto& tile = button.object().add<GamePromoItem>();
        tile.iconImage = button.object().child("Icon").require<Picture>();
        tile.caption = button.object().child("Caption").require<Label>();
        // The caption is the name of a game, so it must not be looked up as a phrase to translate.
        tile.caption->translates = false;
        // The tile sits on the same object as the button, so the captured reference lasts as long
        // as the button that calls it.
        button.clicked.connect([&tile] { tile.Clicked(); });
        button.object().setActive(false);
    }
    return row;
}

/// A part of the rating window, which slides in from `offset`.
Widget& slidingPart(Object& window, std::string name, Vec2 point, Vec2 size, Vec2 offset) {
    return addWidget(window, std::move(name), Placement::at(point, size, offset));
}

void addStars(Object& top) {
    constexpr float leftOfRest = 80;  // The part comes to rest 40 units right of the middle.
    // Taking 80 units off the right edge moves the middle of the row 40 to the left: in a part 960
    // wide it lies at 440 instead of 480. That cancels the 40 units by which the part rests off
    // centre.
    Object& stars = kit::row(top, "Stars", Placement::inset(0, 0, leftOfRest, 0));
    for (int i = 0; i < 5; ++i) kit::icon(stars, "star", kit::sized(Vec2{96}), theme::amber);
}

void addLinkedGames(Object& part, RateUsScreen& screen) {
    Object& row = kit::row(part, "Links", Placement::bottomStrip(controlHeight));
    for (const char* action : {"Game1", "Game2", "Game3", "MoreGames"}) {
        // An action without a link gets no button at all, so the row holds between zero and four.
        if (linkOf(action).empty()) continue;
        // `action` is a pointer to a string literal, so the copy in the callback stays valid after
        // the loop.
        kit::iconButton(row, action, {.icon = "gamepad"},
                        [&screen, action] { screen.ExitClicked(action); });
    }
}

void buildRateUs(Object& root) {
    constexpr Vec2 size{960, 600};
    // The root needs a rectangle of its own before the dialog is laid out inside it.
    root.add<Widget>().place({});
    auto& screen = root.add<RateUsScreen>();
    const kit::Dialog dialog = kit::dialog(root, "RateUsWindow", "Rate us", size);
    Object& stage = kit::group(dialog.window, "Stage");
    // The parts start beyond the edges of the window, and clipping hides them until they have slid
    // in.
    stage.require<Widget>().clipsChildren = true;

    // The offsets are starting positions. The top part waits one window width to the left, the
    // linked games one width to the right, and the answers their own height below the edge.
    screen.top = slidingPart(stage, "Top", anchor::top, {size.x, 96}, {-size.x, -160});
    addStars(screen.top->object());
    screen.desc = kit::label(stage, "Description", {}, Placement::topStrip(96, 272, padding),
                             theme::text::heading.wrapped());
    screen.textDesc = screen.desc->object();
    screen.hotGames = slidingPart(stage, "HotGames", anchor::centre, {size.x, 200}, {size.x, -54});
    addLinkedGames(screen.hotGames->object(), screen);

    screen.bottom =
        slidingPart(stage, "Bottom", anchor::bottom, {size.x, controlHeight}, {0, -controlHeight});
    Object& answers = kit::row(screen.bottom->object(), "Answers", {});
    kit::textButton(answers, "No", {.text = "Not now"}, [&screen] { screen.NoPressed(); });
    kit::textButton(
        answers, "Yes",
        {.text = "Rate us", .icon = "star", .tone = kit::Tone::primary, .key = Key::enter},
        [&screen] { screen.YesPressed(); });
    // Going back counts as "Not now", so the screen hears of a refusal by either route.
    kit::onBack(dialog.root, [&screen] { screen.NoPressed(); });
}

}  // namespace

void defineRateUsResource() {
    // The same constant is the key of the resource and the name of the template, so whoever asks
    // for the window by that constant gets this builder.
    resources().define<Template>(RateUsController::windowResource, [] {
        return Template{RateUsController::windowResource, buildRateUs};
    });
}

void fillPromotedGames(PromotionalSplashScreenController& holder) {
    const DataNode file = DataNode::load(advertisingFile);
    // Assigns both lists afresh, so a second call replaces the games instead of adding them twice.
    holder.featuredGamesList = readGames(file["featuredGames"]);
    holder.hotGamesList = readGames(file["hotGames"]);
}

Object& addPromotionTiles(Object& parent, const Placement& place) {
    // No spacing here, because each group already carries half a padding at its ends.
    Object& row = kit::row(parent, "Promotion", place, anchor::centre, 0);
    auto& filler = row.add<PromotionalSplashUIController>();
    filler.splashPromoRoot = addTiles(row, "Featured", 1);
    filler.gamesPromoRoot = addTiles(row, "HotGames", 3);
    return row;
}

}  // namespace content
