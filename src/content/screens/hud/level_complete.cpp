/*
 * Builds the screen shown at the end of a level, in two stages under one hidden root: a banner
 * with badge, stars and confetti, then the reward rows and the buttons. Nothing is animated into
 * place here. The parts are put in their starting state, hidden, shrunk to nothing or outside the
 * window, and handed to the controllers that move them. The order in which stars and rows are
 * added is their order in the controllers' lists.
 */
#include <array>

#include "content/screens/hud/screens.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/kit/readouts.h"
#include "content/sounds/interface_sounds.h"
#include "engine/anim/tween.h"
#include "engine/scene/chance.h"
#include "engine/ui/widget_tweens.h"
#include "game/hud/complete_animation_controller.h"
#include "game/hud/level_complete_ui_controller.h"
#include "game/hud/result_animations.h"
#include "game/hud/ui_controller.h"

namespace content {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

constexpr float offScreen = 2400;  // Units from the middle, beyond the edge of the widest window.
constexpr float bandHeight = 480;  // Between the banner's bars, once they have closed.
// Shared by the reward rows and the row of buttons, so their edges line up.
constexpr float rowWidth = 860;

/// Throws coloured scraps out from its object when it is shown.
class Confetti final : public Component {
public:
    // The burst's object is built hidden, so the scraps are made when it is first shown and not
    // while the level loads.
    void onStart() override {
        constexpr int scraps = 36;
        constexpr std::array colors{theme::amber, theme::paper, theme::green, theme::ember};
        Random& chance = cosmeticChance();
        for (int i = 0; i < scraps; ++i) {
            Picture& scrap = kit::picture(object(), "Scrap", {.color = chance.pick(colors)},
                                          kit::sized({18, 9}));
            const Vec3 peak{chance.range(-460.0f, 460.0f), chance.range(-80.0f, 380.0f), 0};
            const float fall = chance.range(1.2f, 2.2f);
            Object& piece = scrap.object();
            // A scrap flies to its peak in half a second, then drops 260 units while it turns and
            // fades. With falls of 1.2 to 2.2 seconds, the burst is over after 1.7 to 2.7 seconds.
            startTween(
                piece,
                sequence(
                    {tweenPosition(piece, peak, 0.5f).ease(Ease::outCubic),
                     together(
                         {tweenPosition(piece, peak - Vec3{0, 260, 0}, fall).ease(Ease::inSine),
                          tweenTurn(piece, {0, 0, chance.range(-540.0f, 540.0f)}, fall),
                          tweenColor(scrap, scrap.color.withAlpha(0), fall).ease(Ease::inQuad)})}));
        }
    }
};

/// A strip across the screen, `y` from its middle.
Placement across(float height, float y) {
    // The anchors at the left and right edges stretch the strip, so its own width of 0 adds
    // nothing and only the height counts.
    return {anchor::left, anchor::right, anchor::centre, {0, y}, {0, height}};
}

// The object is both inactive and scaled to zero, so whoever shows it must also scale it up before
// it can be seen.
Object& shrunk(Object& object) {
    object.setLocalScale(Vec3{0});
    return kit::hidden(object);
}

void addBadge(Object& root, CompleteAnimationController& banner) {
    Object& badge =
        kit::group(root, "Badge", Placement::centredAt(anchor::centre, {520, 260}, {0, 50}));
    kit::rays(badge, kit::sized({620, 620}), theme::amber);
    kit::icon(badge, "emblem", Placement::centredAt(anchor::centre, {170, 170}, {0, 45}),
              theme::paper);
    // From left to right, with the middle star 35 units lower so that the three form an arc.
    constexpr std::array<Vec2, 3> starPoints{{{-125, -55}, {0, -90}, {125, -55}}};
    for (const Vec2& point : starPoints) {
        const Placement place = Placement::centredAt(anchor::centre, {110, 110}, point);
        // A dark star stays in place as the empty socket. The amber one has the same placement, so
        // it covers the socket exactly once it has grown.
        kit::icon(badge, "star", place, theme::ink.withAlpha(0.7f));
        banner.stars.push_back(shrunk(kit::icon(badge, "star", place, theme::amber).object()));
    }
    banner.badge = kit::widgetOf(shrunk(badge));
}

void addConfetti(Object& root) {
    auto& bursts = root.add<LevelCompleteUIAnimation>();
    bursts.animation_value = 1;
    // Scraps peak up to 460 units to either side of their burst, so the two bursts together span
    // from -840 to 840.
    for (const float x : {-380.0f, 380.0f}) {
        Object& burst =
            kit::group(root, "Confetti", Placement::centredAt(anchor::centre, {}, {x, 0}));
        kit::hidden(burst).add<Confetti>();
        bursts.particles.push_back(burst);
    }
}

void addBanner(Object& screen) {
    Object& root = kit::group(screen, "Banner");
    auto& banner = root.add<CompleteAnimationController>();
    banner.callBackRoot = screen;
    banner.completeClips = {sounds::giftPopUp(), sounds::claimReward()};

    Object& backdrop = kit::picture(root, "Backdrop", theme::plate::dimmer).object();
    banner.bg = backdrop.add<CanvasGroup>();
    // A child of the backdrop, so it fades along with the backdrop's canvas group.
    kit::label(backdrop, "Title", "Level complete", across(100, 460), theme::text::title.sized(76));
    banner.middleBg = kit::band(root, "Middle", across(bandHeight, 0), theme::ink.withAlpha(0.85f))
                          .add<CanvasGroup>();
    // The bars wait 760 units above and below the middle. The band between them is 480 high, so
    // its edges lie at 240 and -240.
    constexpr float barStart = 760;
    banner.top = kit::widgetOf(kit::band(root, "TopBar", across(8, barStart), theme::amber));
    banner.bottom = kit::widgetOf(kit::band(root, "BottomBar", across(8, -barStart), theme::amber));
    addBadge(root, banner);
    addConfetti(root);

    Object& words = kit::hidden(kit::group(root, "Words"));
    kit::label(words, "Victory", "Area secured", across(100, -165), theme::text::title.sized(76));
    const auto corner = Placement::at(anchor::bottomRight, {260, 72}, Vec2{-padding, padding});
    // Enter and Escape are also the keys of Next and Menu, which stay hidden under completeRoot
    // while the banner begins.
    kit::textButton(words, "Skip",
                    {.text = "Skip", .icon = "skip", .place = corner, .key = Key::enter},
                    [&banner] { banner.skip(); })
        .keys.push_back(Key::escape);
    banner.textDesc = words;
}

/// An amount after the sign of its currency, `distance` from the right end of `row`.
Label& addAmount(Object& row, kit::Currency currency, float distance, const TextStyle& style) {
    constexpr float width = 130;
    constexpr float signSize = 44;
    kit::picture(row, "Currency", kit::currencySprite(currency),
                 Placement::rightStrip(signSize, distance));
    // Starts where the sign's strip ends, 44 units and a gap further in from the right end. It is
    // empty until a value is written.
    Label& amount =
        kit::label(row, "Amount", {}, Placement::rightStrip(width, distance + signSize + gap),
                   style.aligned(anchor::right));
    auto& counter = amount.object().add<TextCounterAnimator>();
    counter.text = amount;
    counter.speed = 1;
    counter.zoom = 1.3f;
    return amount;
}

Object& addRow(LevelCompleteUIController& screen, const char* caption, const char* icon,
               const Sprite& plate, float height, float y) {
    // Only x is out of the window: y is already final, so the row needs to slide sideways only.
    // Its right edge starts at -2400 + 430 = -1970.
    Object& row =
        kit::picture(*screen.completeRoot, caption, plate,
                     Placement::centredAt(anchor::centre, {rowWidth, height}, {-offScreen, y}))
            .object();
    kit::icon(row, icon, Placement::leftStrip(44, padding), theme::amber);
    kit::label(row, "Caption", caption, Placement::leftStrip(440, 3 * padding),
               theme::text::heading.aligned(anchor::left));
    screen.rewards.push_back(kit::widgetOf(row));
    return row;
}

void addRewards(LevelCompleteUIController& screen) {
    constexpr float height = 76;
    float y = 30;
    // Each call places a row at the current y and then moves y down by the row's height and half a
    // gap, so the calls must run from top to bottom. The return type is spelled out because plain
    // deduction would drop the reference and yield a copy of the label.
    const auto bonus = [&](const char* caption, const char* icon) -> Label& {
        Object& row = addRow(screen, caption, icon, theme::plate::card, height, y);
        y -= height + gap / 2;
        return addAmount(row, kit::Currency::cash, padding, theme::text::number);
    };
    screen.enemiesPointLbl = bonus("Level reward", "flag");
    screen.headShotLbl = bonus("Head shot bonus", "headshot");
    screen.healthlbl = bonus("Health bonus", "health");

    // Added last, so it is also the last entry in rewards. It is taller by the padding and sits a
    // further one and a half gaps down.
    Object& total = addRow(screen, "Total", "trophy", theme::plate::chosenCard, height + padding,
                           y - 1.5f * gap);
    // The cash amount takes up padding + 44 + gap + 130 units from the right end, and this one
    // starts at 270. Widening either means checking that they still clear each other.
    screen.xpLbl =
        addAmount(total, kit::Currency::experience, 270, theme::text::number.colored(theme::blue));
    screen.totalPoints = addAmount(total, kit::Currency::cash, padding,
                                   theme::text::number.sized(60).colored(theme::green));
}

void addButtons(LevelCompleteUIController& screen) {
    // Centred 100 units below the bottom edge, from where the controller can bring it up through
    // bottomBtns.
    Object& row =
        kit::row(*screen.completeRoot, "Buttons",
                 Placement::centredAt(anchor::bottom, {rowWidth, theme::controlHeight}, {0, -100}));
    // The widths add up to 250 + 250 + 328 = 828, which leaves 32 of the 860 units for the two
    // gaps.
    const auto wide = [](float width) { return kit::sized({width, theme::controlHeight}); };
    // The controller tells Menu and Replay apart by this string, so it must match what UIClicks
    // expects.
    kit::textButton(row, "Menu",
                    {.text = "Menu", .icon = "home", .place = wide(250), .key = Key::escape},
                    [&screen] { screen.UIClicks("Menu"); });
    kit::textButton(row, "Replay", {.text = "Replay", .icon = "replay", .place = wide(250)},
                    [&screen] { screen.UIClicks("Replay"); });
    kit::textButton(row, "Next",
                    {.text = "Next",
                     .icon = "next",
                     .tone = kit::Tone::primary,
                     .place = wide(328),
                     .key = Key::enter},
                    [&screen] { screen.Next(); });
    screen.bottomBtns = kit::widgetOf(row);
}

}  // namespace

void addLevelComplete(Object& parent, UIController& hud) {
    Object& root = kit::hidden(kit::group(parent, "LevelComplete"));
    kit::freePointer(root);
    auto& screen = root.add<LevelCompleteUIController>();
    addBanner(root);
    // Must be set before the rewards and buttons are added, as both build under it. It is hidden
    // separately from the root, so showing the root brings up the banner alone.
    screen.completeRoot = kit::hidden(kit::group(root, "Rewards"));
    addRewards(screen);
    addButtons(screen);
    hud.levelCompleteUI = root;
}

}  // namespace content
