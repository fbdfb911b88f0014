/*
 * Draws the title card: a night-coloured backdrop, a large picture of dusk, and the game's emblem,
 * name and motto on top. The title can also be placed alone through addGameTitle(). The dusk
 * picture begins empty, and a component on the same object loads it on enabling and drops it on
 * disabling.
 */
#include "content/screens/title_card.h"

#include <algorithm>

#include "content/screens/kit/panels.h"
#include "engine/platform/data_folder.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/localisation.h"
#include "game/core/constants.h"

namespace content {

using namespace engine;

namespace {

/// Wide enough for 21:9, and high enough for 4:3.
constexpr Vec2 duskSize{2560, 1440};

Sprite duskSprite() {
    // Rasterises at the size in which the picture will appear, but never above 2560 by 1440. A
    // canvas scale of 0.5 gives 1280 by 720, while a scale of 2 is capped at 1.
    const glm::ivec2 pixels = duskSize * std::min(Canvas::scale(), 1.0f);
    const std::string path = "art/splash.svg";
    return {.texture =
                makeTexture(Image::fromSvg(dataFolder().read(path), pixels.x, pixels.y, path))};
}

/// Keeps the picture, which is many megabytes, only while it is shown.
class DuskWhileShown final : public Component {
public:
    // Reads and rasterises the file anew each time, so showing the card costs some work but also
    // picks up the current canvas scale.
    void onEnable() override { object().require<Picture>().sprite = duskSprite(); }
    void onDisable() override { object().require<Picture>().sprite = {}; }
};

void addMotto(Object& title) {
    constexpr float height = 44;
    constexpr Vec2 ruleSize{250, 3};
    Object& line = kit::group(title, "Motto", Placement::bottomStrip(height, 0, 130));
    TextStyle style = theme::text::caption.sized(34).colored(theme::paper);
    style.tracking = 0.3f;
    // The text is inset by the length of a rule on either side, so it cannot run into the two
    // lines.
    kit::label(line, "Text", "Hold the line", Placement::inset(ruleSize.x, 0, ruleSize.x, 0),
               style);

    // Amber with no opacity, so that only the transparency changes along the rule and not the hue.
    // The two rules mirror each other and are strongest next to the text.
    const Color faded = theme::amber.withAlpha(0);
    kit::picture(line, "Rule", theme::plate::fade(faded, theme::amber),
                 Placement::at(anchor::left, ruleSize));
    kit::picture(line, "Rule", theme::plate::fade(theme::amber, faded),
                 Placement::at(anchor::right, ruleSize));
}

}  // namespace

Object& addGameTitle(Object& parent, const Placement& place) {
    Object& title = kit::group(parent, "GameTitle", place);
    kit::icon(title, "emblem", Placement::at(anchor::top, {180, 180}), theme::amber);

    TextStyle style = theme::text::title.sized(220);
    style.tracking = 0.09f;
    style.lineSpacing = 1;
    style.shadow = {0, -7};
    style.edgeColor = theme::ink.withAlpha(0.45f);
    // Raised by 44 units, the height of the motto, so the name stands directly above it. The two
    // numbers have to change together.
    const Placement line = Placement::bottomStrip(250, 44);
    Label& name = kit::label(title, "Name", game::Constants::GAME_NAME, line, style);
    name.translates = false;
    name.writtenIn = &languages.front();  // Its capitals are the same in every language.
    addMotto(title);
    return title;
}

Object& buildTitleCard(Object& root) {
    kit::canvas(root);
    kit::picture(root, "Night", {.color = theme::ink});
    // Held to the bottom edge, so a canvas lower than 1440 units loses sky and keeps the ground.
    // Where the picture does not reach, the ink behind it shows.
    kit::picture(root, "Dusk", {}, Placement::at(anchor::bottom, duskSize))
        .object()
        .add<DuskWhileShown>();
    addGameTitle(root, Placement::centredAt(anchor::centre, gameTitleSize, {0, 200}));
    return root;
}

}  // namespace content
