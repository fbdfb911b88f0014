/*
 * Supplies the frame, reward pictures and countdown text that the daily panels share.
 */
#include "content/screens/rewards/reward_parts.h"

#include "content/screens/menus/page.h"

namespace content::rewards {

using namespace engine;

Page page(Object& canvas, std::string name, Phrase heading) {
    const menus::Page made = menus::addPage(canvas, std::move(name), std::move(heading));
    Object& window = kit::panel(made.stage, "Window", kit::sized({1600, 804}));
    return {made.root, kit::group(window, "Body", Placement::inset(theme::padding))};
}

game::ByRewardKind<Sprite> rewardSprites() {
    // Pictures are matched to reward kinds by position, so their order matters.
    return {{kit::currencySprite(kit::Currency::cash), kit::currencySprite(kit::Currency::coins),
             iconSprite("medipack", theme::red), iconSprite("spin", theme::blue)}};
}

Phrase timeLeft(const game::DailyClock& clock, std::string_view waiting) {
    const UtcTime left = clock.secondsLeft();
    if (left == 0) return "Ready the next time you start the game";
    // Hours are neither padded nor wrapped at a day: 3725 seconds give "1:02:05", and 90000 give
    // "25:00:00".
    return tr(waiting, fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

}  // namespace content::rewards
