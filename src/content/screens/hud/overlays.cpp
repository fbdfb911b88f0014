/*
 * Adds what lies over play besides the controls: red edges for damage and blood, the message
 * banner, the intro bars and the loading card. Each function builds its part in a state where
 * nothing shows and stores it in the HUD, which decides when it appears. The four do not depend on
 * one another.
 */
#include "content/screens/hud/screens.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/title_card.h"
#include "game/hud/run_time_pop_handler.h"
#include "game/hud/ui_controller.h"
#include "game/player/damage_overlays.h"

namespace content {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

// The strength becomes the alpha of the tint itself, while the canvas group added here lets the
// whole edge be faded apart from it.
CanvasGroup& addRedEdge(Object& parent, float strength, float depth) {
    const Sprite edge = theme::plate::vignette(theme::red.shaded(0.7f).withAlpha(strength), depth);
    return kit::hidden(kit::picture(parent, "RedEdge", edge).object()).add<CanvasGroup>();
}

}  // namespace

void addDamageOverlays(Object& parent, UIController& hud) {
    auto& damage = kit::group(parent, "DamageOverlay").add<PlayerDamageEffect>();
    // The second edge is fainter but reaches further in, 320 units against 220. The blood edges
    // below follow the same pattern.
    damage.cg = {addRedEdge(damage.object(), 0.75f, 220), addRedEdge(damage.object(), 0.6f, 320)};
    hud.playerDamageEffect = damage;

    auto& blood = kit::group(parent, "BloodOverlay").add<PlayerBloodEffect>();
    blood.cg = {addRedEdge(blood.object(), 0.8f, 160), addRedEdge(blood.object(), 0.5f, 420)};
    hud.playerBloodEffect = blood;
}

void addMessageBanner(Object& parent, UIController& hud) {
    constexpr Vec2 size{1100, 84};
    // The lane starts under the status plates, and the bar drops into it from out of sight.
    Object& lane = kit::hidden(kit::group(parent, "MessageBanner", Placement::topStrip(320, 130)));
    // Without clipping, the bar would be visible above the lane while it waits there.
    kit::widgetOf(lane).clipsChildren = true;
    auto& banner = lane.add<RunTimePopHandler>();
    banner.winStrings = {"Well done, soldier!", "Clean work!", "The line holds!"};

    // The bar is 84 high and centred 84 above the lane's top, so its lower edge is 42 units
    // outside and nothing of it shows.
    Object& bar = kit::band(lane, "Bar", Placement::centredAt(anchor::top, size, {0, size.y}),
                            theme::ink.withAlpha(0.8f));
    kit::band(bar, "Rule", Placement::bottomStrip(3), theme::amber);
    banner.topBar = kit::widgetOf(bar);
    banner.text = kit::label(bar, "Message", {}, Placement::inset(8 * gap, 4, 8 * gap, 4),
                             theme::text::heading.wrapped());
    kit::hidden(banner.text->object());

    // The button hangs from the bar's bottom edge and moves with it. It has to fit in the lane's
    // 320 units below the lowered bar, or it would be clipped.
    const auto beneath = Placement::centredAt(anchor::bottom, {220, 72}, {0, -3.5f * gap});
    banner.btn =
        kit::textButton(
            bar, "Acknowledge",
            {.text = "OK", .tone = kit::Tone::primary, .place = beneath, .key = Key::enter},
            [&banner] { banner.OnClick(); })
            .object();
    // Hidden apart from the bar, so a message can be shown with or without a button to press.
    kit::freePointer(kit::hidden(*banner.btn));
    hud.runtimePopUp = banner;
}

void addIntroOverlay(Object& parent, UIController& hud) {
    constexpr float barHeight = 130;
    Object& overlay = kit::hidden(kit::group(parent, "IntroOverlay"));
    kit::freePointer(overlay);
    kit::picture(overlay, "TopBar", {.color = theme::ink}, Placement::topStrip(barHeight));
    Object& foot =
        kit::picture(overlay, "BottomBar", {.color = theme::ink}, Placement::bottomStrip(barHeight))
            .object();
    const auto corner = Placement::at(anchor::right, {260, 72}, {-padding, 0});
    Button& skip = kit::textButton(
        foot, "SkipIntro", {.text = "Skip", .icon = "skip", .place = corner, .key = Key::enter},
        [&hud] { hud.ButtonClicks("SkipIntro"); });
    // This replaces the list, so Enter has to be named again although the button was given it
    // above.
    skip.keys = {Key::enter, Key::space, Key::escape};
    hud.introPanel = overlay;
}

void addLoadingOverlay(Object& parent, UIController& hud) {
    // Hidden before the card is built, so it cannot flash up while its parts are added.
    Object& card = buildTitleCard(kit::hidden(parent.addChild("LoadingOverlay")));
    kit::widgetOf(card).place({});
    // Keeps presses from reaching the widgets beneath while loading goes on.
    kit::widgetOf(card).catchesPointer = true;
    // One above the popups, so an open popup cannot cover the card.
    card.require<Canvas>().sortOrder = theme::order::popup + 1;

    Picture& ring = kit::picture(card, "Spinner", theme::plate::ring(theme::amber, 6),
                                 Placement::centredAt(anchor::bottom, {44, 44}, {0, 92}));
    ring.fillMode = FillMode::clockwise;
    // Three tenths of the ring, or 108 degrees, stay open; a closed ring would not be seen to
    // turn.
    ring.fill = 0.7f;
    kit::spin(ring.object(), 360);
    kit::label(card, "Caption", "Loading", Placement::bottomStrip(40, 1.5f * gap),
               theme::text::caption);
    hud.loading = card;
}

}  // namespace content
