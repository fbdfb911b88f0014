/*
 * Fills tiles with promoted games and opens a game's link when its tile is clicked. The lists come
 * from the persistent `promotionalSplashes` manager; the controller fills both roots once at the
 * start and then keeps changing the first featured tile on a timer.
 */
#include "game/economy/promotion/promotional_splash.h"

#include "engine/platform/application.h"
#include "engine/scene/chance.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace game {

using namespace engine;

namespace {

void fillTiles(const Object& root, const std::vector<GameIcons>& games) {
    const std::vector<GamePromoItem*> tiles = root.getAllInChildren<GamePromoItem>(Search::all);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Spare tiles get an empty entry, which hides them: with five tiles and three games the
        // last two disappear. Games beyond the number of tiles are left out.
        tiles[i]->SetInitials(i < games.size() ? games[i] : GameIcons{});
    }
}

}  // namespace

void GamePromoItem::SetInitials(const GameIcons& iconRef) {
    // The tile keeps its own copy, so a click opens the link of the game it was last given.
    gameIconRef = iconRef;
    iconImage->sprite = iconRef.icon;
    caption->setText(iconRef.name);
    object().setActive(!iconRef.urlLink.empty());
}

void GamePromoItem::Clicked() const {
    if (!gameIconRef.urlLink.empty()) application().openLink(gameIconRef.urlLink);
}

void PromotionalSplashUIController::onStart() {
    splashPromoRoot->setActive(showFeature);
    if (gamesPromoRoot) gamesPromoRoot->setActive(showHotGames);
    // Without the manager the timer must not start, because `ChangeFeaturedImages` uses it
    // unchecked. The roots are already shown or hidden by then.
    if (!hub().promotionalSplashes) return;
    SetInitials();
    if (!showFeature) return;
    // The first change comes after 4 seconds, the later ones 3 seconds apart.
    callEvery("ChangeFeaturedImages", 4, 3, &PromotionalSplashUIController::ChangeFeaturedImages);
}

void PromotionalSplashUIController::SetInitials() {
    fillTiles(*splashPromoRoot, hub().promotionalSplashes->featuredGamesList);
    if (gamesPromoRoot) fillTiles(*gamesPromoRoot, hub().promotionalSplashes->hotGamesList);
}

void PromotionalSplashUIController::ChangeFeaturedImages() {
    const std::vector<GameIcons>& featured = hub().promotionalSplashes->featuredGamesList;
    auto* first = splashPromoRoot->getInChildren<GamePromoItem>(Search::all);
    // The pick takes no account of what is showing, so a game may repeat or match another tile. A
    // game without a link hides the tile until a later pick has one.
    if (first && !featured.empty()) first->SetInitials(cosmeticChance().pick(featured));
}

}  // namespace game
