/*
 * Opens the rating window by repeated calls and shows promotion tiles, then looks in the scene for
 * what has appeared.
 */
#include "content/screens/services/promotion.h"

#include "content/screens/kit/panels.h"
#include "engine/platform/application.h"
#include "game/economy/promotion/promotional_splash.h"
#include "game/economy/promotion/rate_us_controller.h"
#include "game/economy/promotion/rate_us_screen.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

using Promotion = GameTest;

TEST_F(Promotion, TheRatingWindowOpensEverMoreRarely) {
    content::defineRateUsResource();
    Object& menu = build("Menu", [](Object& root) { content::kit::canvas(root); });
    std::vector<int> openedAt;
    for (int call = 1; call <= 15; ++call) {
        hub().rateUsController->showWindow(menu);
        if (auto* window = scene().find<RateUsScreen>()) {
            openedAt.push_back(call);
            // The window is closed and given half a second to go, or the next call would find the
            // same one again.
            window->NoPressed();
            runSeconds(0.5f);
        }
    }
    // The gaps grow by one call each time: 4, then 5, then 6.
    EXPECT_EQ(openedAt, (std::vector{4, 9, 15}));
}

TEST_F(Promotion, OnlyATileWithALinkShowsAndAnEmptyFeaturedListRotatesNothing) {
    hub().promotionalSplashes->hotGamesList = {{"Unlinked"}, {"Linked", "https://example.org/a"}};
    // The second argument is an empty list; eight seconds of running must do no harm with nothing
    // to rotate.
    build("Menu", [](Object& root) { content::addPromotionTiles(content::kit::canvas(root), {}); });
    runSeconds(8);
    const std::vector<GamePromoItem*> shown = scene().findAll<GamePromoItem>();
    ASSERT_EQ(shown.size(), 1u);
    shown.front()->Clicked();
    EXPECT_EQ(application().lastLink(), "https://example.org/a");
}

}  // namespace
