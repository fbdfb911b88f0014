#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/text_style.h"

/// The one look of every screen: dark plates with two corners cut, off-white text, and amber for
/// the main action. Lengths are canvas units.
namespace content::theme {

using engine::Color;
using engine::Corners;
using engine::Font;
using engine::rgb;
using engine::Sprite;
using engine::TextStyle;
using engine::Vec2;

inline constexpr Color ink = rgb(0x0e1114);    ///< The darkest; also text on amber.
inline constexpr Color slate = rgb(0x1f252a);  ///< Panels.
inline constexpr Color steel = rgb(0x3c454c);  ///< What stands on a panel.
inline constexpr Color paper = rgb(0xf3ecdc);  ///< Text and icons.
inline constexpr Color muted = rgb(0xaeb0a6);  ///< Lesser text.
inline constexpr Color amber = rgb(0xffb52e);  ///< The main action, the chosen one, coins.
inline constexpr Color ember = rgb(0xe98a14);
inline constexpr Color green = rgb(0x86cf5c);  ///< Gain, health, cash.
inline constexpr Color red = rgb(0xe8503a);    ///< Cost and danger.
inline constexpr Color blue = rgb(0x62b8dc);   ///< Armour and experience.
inline constexpr Color clear = ink.withAlpha(0);
inline constexpr Color hairline = paper.withAlpha(0.16f);

inline constexpr float gap = 16;           ///< The spacing unit.
inline constexpr float padding = 2 * gap;  ///< Inside a panel, and from the screen's edge.
inline constexpr float controlHeight = 88;
inline constexpr Vec2 buttonSize{340, controlHeight};
inline constexpr Vec2 iconButtonSize{controlHeight, controlHeight};

/// Sort orders of canvases. The immediate mode and open lists lie between popups and toasts.
namespace order {
inline constexpr int hud = 0;
inline constexpr int screen = 100;
inline constexpr int popup = 200;
inline constexpr int toast = 1000;
}  // namespace order

namespace text {
inline constexpr TextStyle heading{.font = Font::title,
                                   .size = 38,
                                   .color = paper,
                                   .capitals = true,
                                   .tracking = 0.04f,
                                   .lineSpacing = 1.1f};
inline constexpr TextStyle title{.font = Font::title,
                                 .size = 64,
                                 .color = paper,
                                 .capitals = true,
                                 .tracking = 0.05f,
                                 .shadow = {0, -3}};
inline constexpr TextStyle body{.size = 32, .color = paper};
inline constexpr TextStyle paragraph{.size = 32, .color = paper, .wrap = true, .lineSpacing = 1.4f};
inline constexpr TextStyle caption{
    .font = Font::title, .size = 28, .color = muted, .capitals = true, .tracking = 0.06f};
inline constexpr TextStyle number{.font = Font::title, .size = 40, .color = paper};
/// For text that stands on the scene itself.
inline constexpr TextStyle hud{.font = Font::title,
                               .size = 38,
                               .color = paper,
                               .capitals = true,
                               .tracking = 0.03f,
                               .outline = 2,
                               .shadow = {0, -2},
                               .edgeColor = ink.withAlpha(0.55f)};
}  // namespace text

namespace plate {

/// The house shape, shaded from top to bottom.
inline Sprite slanted(Color top, Color bottom, float cut, Color edge = clear, float border = 2) {
    return {.color = top,
            .fadeTo = bottom,
            .corners = Corners::slanted,
            .radius = cut,
            .border = border,
            .borderColor = edge};
}
inline Sprite flat(Color color, float cut = 0) {
    return slanted(color, color, cut, clear, 0);
}
inline Sprite disc(Color color, Color edge = clear, float border = 0) {
    return {.color = color, .radius = 1e4f, .border = border, .borderColor = edge};
}
inline Sprite ring(Color color, float width) {
    return disc(clear, color, width);
}
/// Fades from `from` at the left to `to` at the right.
inline Sprite fade(Color from, Color to) {
    return {.color = from, .fadeTo = to, .fadesSideways = true};
}
/// Colours the edges of its rectangle, and leaves the middle clear.
inline Sprite vignette(Color color, float depth) {
    return {.color = clear, .border = depth, .borderColor = color, .softness = depth};
}

inline const Sprite panel = slanted(slate.withAlpha(0.94f), ink.withAlpha(0.94f), 28, hairline);
inline const Sprite window =
    slanted(slate, ink, panel.radius, hairline);  ///< Hides what is behind.
inline const Sprite hud = flat(ink.withAlpha(0.68f), 14);
inline const Sprite well = flat(ink.withAlpha(0.75f), 6);  ///< Sunk into a panel, as a track is.
inline const Sprite dimmer = flat(ink.withAlpha(0.66f));

/// Tiles and rows on a panel.
inline const Sprite card = slanted(steel.withAlpha(0.6f), steel.withAlpha(0.35f), 16, hairline);
inline const Sprite chosenCard =
    slanted(amber.withAlpha(0.3f), ember.withAlpha(0.12f), 16, amber, 4);
inline const Sprite lockedCard = slanted(ink.withAlpha(0.6f), ink.withAlpha(0.6f), 16, slate);

inline const Sprite primary = slanted(amber, ember, 18, paper.withAlpha(0.35f));
inline const Sprite secondary =
    slanted(steel.withAlpha(0.95f), slate.withAlpha(0.95f), 18, paper.withAlpha(0.28f));
inline const Sprite positive = slanted(green, green.shaded(0.72f), 18, paper.withAlpha(0.35f));
inline const Sprite danger =
    slanted(red.shaded(0.9f), red.shaded(0.62f), 18, paper.withAlpha(0.3f));
inline const Sprite hudButton = disc(ink.withAlpha(0.55f), paper.withAlpha(0.75f), 3);

}  // namespace plate
}  // namespace content::theme
