#pragma once

#include "content/screens/kit/buttons.h"
#include "content/screens/kit/readouts.h"

/// The panels of the menu scene. Each builder adds one to the scene's canvas.
namespace content::menus {

using engine::Object;
using engine::Phrase;
using engine::Placement;

inline constexpr float topBarHeight = 112;
inline constexpr engine::Vec2 barButtonSize{80, 80};
/// What is left beneath the top bar on the smallest canvas.
inline constexpr engine::Vec2 stageSize{1856, 904};

struct Page {
    Object& root;   ///< Covers the screen. Show and hide this.
    Object& stage;  ///< Of `stageSize`, in the middle of the room below the top bar.
};

/// A panel over the darkened backdrop, with its heading in the top bar's band.
Page addPage(Object& canvas, std::string name, Phrase heading);

/// The top bar's button in the left corner.
engine::Button& cornerButton(Object& bar, std::string name, std::string icon, kit::Action action);
/// The row in the top bar's right corner, for the wallet's chips.
Object& walletRow(Object& bar);

/// A centred pair of an icon and an amount. Returns the amount.
engine::Label& addAmount(Object& parent, std::string name, engine::Sprite icon,
                         const Placement& place, const engine::TextStyle& style);

struct PriceButton {
    engine::Button& button;
    Object& offer;  ///< Its caption and its price.
    engine::Label& price;
};

/// A button that shows a price: amber beside `caption` if there is one, else green.
PriceButton priceButton(Object& parent, std::string name, Phrase caption, kit::Currency currency,
                        const Placement& place, kit::Action action);

/// Arrows at both sides of `parent`, named "Previous" and "Next" and then `what`.
void addArrows(Object& parent, const std::string& what, kit::Action previous, kit::Action next);

/// Shows data/art/NAME.svg in a rectangle of a fixed size, and of the drawing's proportions.
engine::Picture& addArt(Object& parent, const std::string& name, const Placement& place);

}  // namespace content::menus
