/*
 * Offers a supply drop once in a level: a button appears on the HUD frame after a delay, and
 * clicking it has the UIController give the gift. The pop-up that goes with it is built here as
 * well, hidden, and stored in the UIController. addGift needs the frame to exist already.
 */
#include "content/screens/hud/control_forms.h"
#include "content/screens/hud/screens.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/ornaments.h"
#include "game/core/game_controller.h"
#include "game/economy/gift_ui_controller.h"
#include "game/hud/ui_controller.h"

namespace content {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

/// Brings out the gift button once, some way into the fight, so that restarting earns nothing.
class GiftOffer final : public Component {
public:
    Ref<Object> button;

    void onStart() override {
        constexpr float delay = 45;  // Seconds.
        // The component sits on the frame because the button is itself hidden until this call.
        callAfter("offer", delay, [this] { button->setActive(true); });
    }
};

Gift giftOfLevel(int level) {
    // Levels 5 and 10 give cash, level 7 a medipack.
    return level % 5 == 0 ? Gift::cash : Gift::mediPack;
}

void addGiftButton(Object& frame, UIController& hud) {
    const auto place = Placement::at(anchor::topLeft, Vec2{88}, {padding, -15 * gap});
    Button& button = kit::hudButton(
        frame, "Gift", {.icon = "gift", .tone = kit::Tone::primary, .place = place, .key = Key::f});
    showKeyCapsForKeys(button.object());
    button.clicked.connect([&button, &hud] {
        // Hidden before the gift is given, so it cannot be taken twice; the offer runs only from
        // onStart and does not bring it back.
        button.object().setActive(false);
        hud.GiveGift(giftOfLevel(hub().SelectedLevel));
    });
    kit::throb(button.object().child("Icon"), 0.15f);
    frame.add<GiftOffer>().button = kit::hidden(button.object());
}

}  // namespace

void addGift(Object& parent, UIController& hud) {
    const kit::Dialog dialog = kit::dialog(parent, "GiftPopUp", "Supply drop", {860, 700});
    auto& popUp = kit::hidden(dialog.root).add<GiftUIController>();
    const Vec2 emblem{0.5f, 0.66f};
    kit::rays(dialog.body, Placement::centredAt(emblem, Vec2{340}), theme::amber);
    kit::icon(dialog.body, "gift", Placement::centredAt(emblem, Vec2{160}));
    popUp.text =
        kit::label(dialog.body, "Message", {}, Placement::bottomStrip(104), theme::text::paragraph);
    // F, which takes the gift, also closes the pop-up, with escape as a second key.
    kit::textButton(dialog.buttons, "OK", {.text = "OK", .tone = kit::Tone::primary, .key = Key::f},
                    kit::clicking([&popUp] { popUp.OkPressed(); }))
        .keys.push_back(Key::escape);
    hud.GiftUI = popUp;
    addGiftButton(*hud.withoutIntro, hud);
}

}  // namespace content
