/*
 * Holds the parts that the menu panels share: pages, bar buttons, amounts, prices, arrows and
 * drawings. For a drawing, addArt works out the size in pixels and artTexture looks in a cache; on
 * a miss it reads the SVG at once but has a worker draw it, and the texture waits for that worker
 * when it needs the image. The cache holds weak references, so it does not keep a texture alive by
 * itself.
 */
#include "content/screens/menus/page.h"

#include <map>

#include "content/screens/kit/ease_in.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/workers.h"
#include "engine/render/texture.h"
#include "engine/scene/shared.h"

namespace content::menus {

using namespace engine;
using theme::gap;
using theme::padding;

namespace {

/// Drawings by their name and their width in pixels.
struct ArtCache : std::map<std::pair<std::string, int>, std::weak_ptr<const Texture>> {};

/// Drawing the menus' pictures would hold up building them, and most are not shown at first.
Workers& artists() {
    static Workers workers;
    return workers;
}

std::shared_ptr<const Texture> artTexture(const std::string& name, glm::ivec2 pixels) {
    // An unknown key adds an empty entry, and a map's references stay valid as it grows, so the
    // texture can be stored through this one at the end. Only the width is in the key, so a
    // drawing has to be asked for in the same proportions each time.
    std::weak_ptr<const Texture>& kept = shared<ArtCache>()[{name, pixels.x}];
    // An entry whose texture has gone locks to null, and the drawing is made again below.
    if (auto texture = kept.lock()) return texture;
    const std::string path = fmt::format("art/{}.svg", name);
    // Clear, if the drawing cannot be read, as an icon is.
    const auto clear = [pixels] { return Image{pixels.x, pixels.y}; };
    std::string svg;
    // This clear texture is not put in the cache, so the next call tries the file again.
    if (!logFailures([&] { svg = dataFolder().read(path); })) return makeTexture(clear());

    // Shared by the worker that writes it and the texture that reads it; waiting on the future
    // keeps the two in order.
    auto picture = std::make_shared<Image>();
    const std::shared_future<void> drawn =
        artists()
            .start([picture, svg = std::move(svg), pixels, path] {
                *picture = Image::fromSvg(svg, pixels.x, pixels.y, path);
            })
            .share();
    auto texture = std::make_shared<const Texture>([picture, drawn, clear] {
        // get() waits for the worker and rethrows what it threw, so a drawing that fails is logged
        // and comes out clear.
        return logFailures([&] { drawn.get(); }) ? std::move(*picture) : clear();
    });
    kept = texture;
    return texture;
}

}  // namespace

Page addPage(Object& canvas, std::string name, Phrase heading) {
    const Sprite shade = theme::plate::flat(theme::ink.withAlpha(0.45f));
    Object& root = kit::picture(canvas, std::move(name), shade).object();
    Object& band = kit::picture(root, "Band", theme::plate::flat(theme::ink.withAlpha(0.8f)),
                                Placement::topStrip(topBarHeight))
                       .object();
    kit::picture(band, "Rule", theme::plate::fade(theme::amber, theme::amber.withAlpha(0)),
                 Placement::bottomStrip(2));
    // Starts past the corner button: a padding, the button's 80 units and another padding.
    kit::label(band, "Title", std::move(heading),
               Placement::leftStrip(760, barButtonSize.x + 2 * padding),
               theme::text::title.sized(56).aligned(anchor::left));
    // Half the bar's height down, 56 units, is the middle of the room beneath the bar.
    Object& stage = kit::group(
        root, "Stage", Placement::centredAt(anchor::centre, stageSize, {0, -topBarHeight / 2}));
    kit::easeIn(stage);
    return {root, stage};
}

Button& cornerButton(Object& bar, std::string name, std::string icon, kit::Action action) {
    const auto corner = Placement::at(anchor::left, barButtonSize, {padding, 0});
    return kit::iconButton(bar, std::move(name), {.icon = std::move(icon), .place = corner},
                           std::move(action));
}

Object& walletRow(Object& bar) {
    return kit::row(bar, "Wallet", Placement::inset(0, 0, padding, 0), anchor::right);
}

Label& addAmount(Object& parent, std::string name, Sprite icon, const Placement& place,
                 const TextStyle& style) {
    // Both widths follow the font: at size 40 the icon takes 44 and the text 108.
    const float iconSize = 1.1f * style.size;
    const float textWidth = 2.7f * style.size;
    Object& pair = kit::row(parent, std::move(name), place, anchor::centre, gap / 2);
    kit::picture(pair, "Icon", std::move(icon), kit::sized(Vec2{iconSize}));
    return kit::label(pair, "Amount", {}, kit::sized({textWidth, 1.4f * style.size}),
                      style.aligned(anchor::left));
}

PriceButton priceButton(Object& parent, std::string name, Phrase caption, kit::Currency currency,
                        const Placement& place, kit::Action action) {
    // A captioned one is its page's main action; a bare price buys a step up.
    const bool captioned = !caption.key.empty();
    Button& button = kit::tileButton(parent, std::move(name), place, std::move(action),
                                     captioned ? theme::plate::primary : theme::plate::positive);
    Object& offer = kit::group(button.object(), "Offer");
    // A caption takes the left half and the price the right; without one the price starts at 0 and
    // has the full width.
    const float split = captioned ? 0.5f : 0;
    const TextStyle style = theme::text::heading.sized(captioned ? 40 : 32).colored(theme::ink);
    if (captioned) {
        kit::label(offer, "Caption", std::move(caption),
                   {.anchorMax = {split, 1}, .size = {-padding, 0}}, style);
    }
    const Sprite icon = iconSprite(kit::currencySprite(currency).icon, theme::ink);
    return {button, offer, addAmount(offer, "Price", icon, {.anchorMin = {split, 0}}, style)};
}

void addArrows(Object& parent, const std::string& what, kit::Action previous, kit::Action next) {
    constexpr Vec2 size{72, 120};
    // Offsets count from the anchored side, so the right arrow needs a negative one to move
    // inwards.
    const auto left = Placement::at(anchor::left, size, {padding, 0});
    const auto right = Placement::at(anchor::right, size, {-padding, 0});
    kit::iconButton(parent, "Previous" + what, {.icon = "left", .place = left, .key = Key::left},
                    std::move(previous));
    kit::iconButton(parent, "Next" + what, {.icon = "right", .place = right, .key = Key::right},
                    std::move(next));
}

// The pixels come from place.size, so the placement needs a fixed size, not one that stretches
// with its parent. At a scale of 1.5 a size of 400 is drawn 600 pixels wide; at 0.5 it is still
// 400.
Picture& addArt(Object& parent, const std::string& name, const Placement& place) {
    // Never below the reference size, so that it stays sharp when a small window is enlarged.
    const glm::ivec2 pixels = place.size * std::max(Canvas::scale(), 1.0f);
    return kit::picture(parent, "Art", {.texture = artTexture(name, pixels)}, place);
}

}  // namespace content::menus
