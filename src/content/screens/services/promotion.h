#pragma once

#include "engine/ui/widget.h"

namespace game {
class PromotionalSplashScreenController;
}

namespace content {

/// The template of the window that asks for a rating.
void defineRateUsResource();

/// From data/advertising.json.
void fillPromotedGames(game::PromotionalSplashScreenController& holder);

/// A row of tiles: one featured game, then three others. Those without a link are hidden.
engine::Object& addPromotionTiles(engine::Object& parent, const engine::Placement& place);

}  // namespace content
