/*
 * Small pieces for use on more than one screen: a text of the stick's keys, a slider for look
 * sensitivity and a chip that shows the player's cash.
 */
#include "content/screens/hud/parts.h"

#include <cmath>

#include "content/screens/kit/choices.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/readouts.h"
#include "game/economy/store_manager.h"

namespace content {

using namespace engine;

std::string stickKeys(const std::array<Key, 4>& keys) {
    // The array must hold the keys in the order up, left, down, right.
    const auto [up, left, down, right] = keys;
    return fmt::format("{} {} {} {}", keyLabel(up), keyLabel(left), keyLabel(down),
                       keyLabel(right));
}

Slider& addSensitivitySlider(Object& parent, const Placement& place) {
    Object& setting = kit::group(parent, "LookSetting", place);
    kit::label(setting, "Caption", "Look sensitivity", Placement::topStrip(40),
               theme::text::caption.aligned(anchor::left));
    // The caption takes the top 40 units and the slider the bottom 64, so a place less than 104
    // high makes them overlap.
    return kit::slider(setting, "Sensitivity", Placement::bottomStrip(64));
}

void addCashChip(Object& parent, Vec2 margin) {
    // The margin is given as positive distances from the corner: {20, 10} becomes an offset of
    // {-20, -10}.
    Label& amount = kit::currencyChip(parent, "Cash", kit::Currency::cash,
                                      Placement::at(anchor::topRight, kit::chipSize, -margin));
    // The hook sits on the label's own object, and reads the total from the store manager anew
    // instead of keeping a copy.
    kit::keepFresh(amount.object(),
                   [&amount] { amount.setNumber(game::hub().storeManager->GetTotalCashCount()); });
}

}  // namespace content
