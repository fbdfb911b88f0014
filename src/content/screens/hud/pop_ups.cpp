/*
 * Builds the windows, bars and flying sprites that appear over the game, and hands their moving
 * parts to the controllers that run them. Three of them are registered as templates under a path,
 * each with a builder that fills an empty root. The not-enough-cash builder loads the other two
 * templates, so definePopUpResources must have run before it. Parts that slide in are built at
 * their starting place, out of sight. The bars and the reward popup are built directly, not from
 * templates.
 */
#include "content/screens/hud/pop_ups.h"

#include "content/screens/kit/buttons.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/kit/readouts.h"
#include "engine/anim/tweener.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/hud/animated_text.h"
#include "game/hud/congrats_ui_controller.h"
#include "game/hud/not_enough_credit_ui.h"
#include "game/hud/pop_up_base_ui.h"
#include "game/hud/reward_popup_ui_controller.h"
#include "game/hud/ui_pop_up_manager.h"

namespace content {

using namespace engine;
using namespace game;
using kit::Currency;
using kit::Tone;
using theme::gap;
using theme::padding;

namespace {

constexpr float belowScreen = -900;  // Units under a window, from which its buttons rise.

void buildRisingText(Object& root) {
    kit::hidden(root).add<Widget>().place(kit::sized({560, 60}));
    // Added before the text, so it lies behind it.
    kit::band(root, "Band", {}, theme::ink.withAlpha(0.85f));
    root.add<AnimatedText>().desc = kit::label(
        root, "Text", {}, Placement::inset(padding, 0, padding, 0), theme::text::hud.sized(34));
}

/// Fills the root's parent with a dimmer, and returns the window on it.
Object& addWindow(Object& root, Vec2 size) {
    root.add<Widget>().place({});
    kit::dimmer(root, "Dimmer");
    Object& window = kit::panel(root, "Window", kit::sized(size));
    window.require<Picture>().sprite = theme::plate::window;
    kit::easeIn(root, &window);
    return window;
}

/// A part of `window` that clips what slides through it.
Object& addLane(Object& window, const Placement& place) {
    Object& lane = kit::group(window, "Lane", place);
    kit::widgetOf(lane).clipsChildren = true;
    return lane;
}

void buildCongrats(Object& root) {
    constexpr Vec2 size{800, 660};
    Object& window = addWindow(root, size);
    auto& congrats = root.add<CongratsUIController>();
    congrats.root = kit::widgetOf(window);

    Object& lane = addLane(window, {});
    kit::rays(lane, Placement::centredAt(anchor::centre, {560, 560}, {0, 40}), theme::green);
    // Starts just left of the window: with its centre at -800 and a width of 800 - 2 * padding,
    // its right end is at -400 - padding, while the window begins at -400. The lane clips it until
    // it slides in.
    Object& bar =
        kit::group(lane, "Heading",
                   Placement::at(anchor::top, {size.x - 2 * padding, 96}, {-size.x, -padding}));
    congrats.congratsBar = kit::widgetOf(bar);
    congrats.title =
        kit::label(bar, "Title", "Congratulations!", {}, theme::text::title.colored(theme::amber));
    congrats.desc = kit::label(window, "Description", "You have earned",
                               Placement::topStrip(56, 130, padding), theme::text::paragraph);
    // Centred on the same point as the rays, which shine out around it.
    kit::picture(window, "Currency", kit::currencySprite(Currency::cash),
                 Placement::centredAt(anchor::centre, {170, 170}, {0, 40}));
    congrats.reward = kit::label(window, "Reward", {}, Placement::bottomStrip(110, 140),
                                 theme::text::title.sized(88));

    const auto outside = Placement::at(anchor::bottom, theme::buttonSize, {0, belowScreen});
    Button& ok = kit::textButton(
        window, "OK", {.text = "OK", .tone = Tone::primary, .place = outside, .key = Key::enter},
        kit::clicking([&congrats] { congrats.OK(); }));
    // Enter and Escape both press OK, so neither key leaves the window without OK() being called.
    ok.keys.push_back(Key::escape);
    congrats.bottomBar = kit::widgetOf(ok.object());
}

void buildNotEnoughCash(Object& root) {
    constexpr Vec2 size{788, 480};  // The message comes to rest in its middle.
    constexpr float headHeight = 120;
    constexpr float iconSize = 140;
    Object& window = addWindow(root, size);
    auto& panel = root.add<NotEnoughCreditUI>();
    panel.notAvailVideoText = resources().load<Template>(popUpResource::risingText);
    panel.congratsWindow = resources().load<Template>(popUpResource::congrats);
    Label& title = kit::dialogTitle(window, "Not enough cash");
    panel.title = title;

    // Placed by its centre from the lane's left edge: -394 puts all of it outside, as its half
    // width is 394 - 1.5 * padding. The middle of the window is at 394 on the same scale.
    Object& message = kit::group(
        addLane(window, Placement::inset(0, headHeight, 0, headHeight + gap)), "Message",
        Placement::centredAt(anchor::left, {size.x - 3 * padding, 200}, {-size.x / 2, 0}));
    kit::picture(message, "Currency", kit::currencySprite(Currency::cash),
                 Placement::leftStrip(iconSize));
    // The sum comes from NotEnoughCreditUI, so the text follows a change to it.
    panel.desc =
        kit::label(message, "Description",
                   tr("Watch a short video to earn {} cash.", NotEnoughCreditUI::videoCash),
                   Placement::inset(iconSize + padding, 0, 0, 0),
                   theme::text::paragraph.sized(36).aligned(anchor::left));
    panel.leftBar = kit::widgetOf(message);

    Object& foot =
        kit::group(window, "Foot",
                   Placement::at(anchor::bottom, {380, theme::controlHeight}, {0, belowScreen}));
    panel.bottomBar = kit::widgetOf(foot);
    panel.videoBtn = kit::widgetOf(
        kit::textButton(
            foot, "WatchVideo",
            {.text = "Watch video", .icon = "video", .tone = Tone::positive, .place = Placement{}},
            kit::clicking([&panel] { panel.WatchVideo(); }))
            .object());
    // The cross alone takes the back key, once it shows.
    Button& cross = kit::closeCross(window, title, kit::clicking([&panel] { panel.Cancel(); }));
    // Assigned, not appended, so that any key closeCross gave it is dropped.
    cross.keys = {Key::escape};
    panel.crossBtn = kit::widgetOf(kit::hidden(cross.object()));
}

Object& addBar(Object& parent, const char* name, Vec2 size) {
    constexpr float restingY = -230;
    Object& bar = kit::hidden(
        kit::band(parent, name, Placement::at(anchor::top, size), theme::ink.withAlpha(0.82f)));
    kit::band(bar, "Rule", Placement::topStrip(3), theme::amber);
    kit::band(bar, "Rule", Placement::bottomStrip(3), theme::amber);
    auto& view = bar.add<PopUpBaseUI>();

    Object& lines = kit::column(bar, "Lines", {}, anchor::centre, 0);
    // The text takes the middle 60 percent. On the 800-wide bar that leaves 160 at the right,
    // which the button just fits: its own 64 and a margin of 0.12 * 800 = 96.
    const float width = size.x * 0.6f;
    view.title =
        kit::label(lines, "Title", {}, kit::sized({width, size.y * 0.3f}), theme::text::caption);
    view.description =
        kit::label(lines, "Description", {}, kit::sized({width, size.y * 0.65f}),
                   theme::text::title.sized(size.y * 0.45f).colored(theme::amber).wrapped());
    const auto end = Placement::at(anchor::right, {64, 64}, {-size.x * 0.12f, 0});
    view.cancelBtn =
        kit::iconButton(bar, "Cancel", {.icon = "close", .place = end, .key = Key::backspace},
                        [&view] { view.ButtonAction("Cancel"); })
            .object();

    auto& slide = bar.add<Tweener>();
    slide.duration = 0.45f;
    // outBack runs past 1 before it settles, and std::lerp follows it, so the bar dips under
    // restingY and springs back.
    slide.ease = Ease::outBack;
    // `above` lifts the bar by its height and a padding, clear of the parent's top edge. The
    // tweener sits on the same object as the widget it refers to.
    slide.apply = [&widget = kit::widgetOf(bar), above = size.y + padding](float progress) {
        widget.setAnchoredPosition({0, std::lerp(above, restingY, progress)});
    };
    // Comes after `apply` is set, since that is what puts the bar in its starting place.
    slide.resetToBeginning();
    view.tween = slide;
    return bar;
}

/// Flies from the middle of the screen into its top right corner.
Object& addFlyingSprite(Object& parent, Currency currency) {
    constexpr float flightTime = 1;
    constexpr Vec2 size{160, 160};
    Object& sprite =
        kit::hidden(kit::picture(parent, "Flying", kit::currencySprite(currency)).object());
    auto& flight = sprite.add<Tweener>();
    flight.duration = flightTime;
    // inBack dips below 0 first, so the sprite draws back from the corner before it flies there.
    flight.ease = Ease::inBack;
    // Moved by its anchor, a fraction of the parent, so the flight ends at the same relative spot
    // whatever the screen's shape.
    flight.apply = [&widget = kit::widgetOf(sprite), size](float progress) {
        widget.place(
            Placement::centredAt(glm::mix(anchor::centre, Vec2{0.85f, 0.95f}, progress), size));
    };
    flight.resetToBeginning();
    // Shares the flight's time, so the sprite has shrunk from 160 units to 48 as it lands.
    addScaleTweener(sprite, Vec3{1}, Vec3{0.3f}, flightTime).ease = Ease::inQuad;
    return sprite;
}

}  // namespace

void definePopUpResources() {
    const auto define = [](const char* path, void (*build)(Object&)) {
        // Yields a Template that holds the builder; nothing is built here. The path is kept as a
        // pointer, so it must be a string that lasts.
        resources().define<Template>(path, [=] { return Template{path, build}; });
    };
    define(popUpResource::risingText, buildRisingText);
    define(popUpResource::congrats, buildCongrats);
    define(popUpResource::notEnoughCash, buildNotEnoughCash);
}

UIPopUpManager& addPopUpService(Scene& scene) {
    Object& root = kit::canvas(scene.create("PopUps"), theme::order::popup);
    auto& service = root.add<UIPopUpManager>();
    // The bars belong to the fight, and stay under any screen that opens over it.
    Object& bars = kit::group(root, "Bars");
    // A nested canvas, with an order of its own in place of the root's popup order.
    bars.add<Canvas>().sortOrder = theme::order::hud + 1;
    service.smallPopUpBar = addBar(bars, "SmallPopUp", {800, 90});
    service.mediumPopUpBar = addBar(bars, "MediumPopUp", {1200, 130});
    service.largePopUpBar = addBar(bars, "LargePopUp", {1500, 180});
    return service;
}

RewardpopupUIController& addRewardPopUp(Object& parent) {
    Object& root = kit::hidden(kit::dimmer(parent, "RewardPopUp"));
    kit::easeIn(root);
    auto& popup = root.add<RewardpopupUIController>();
    kit::rays(root, kit::sized({1000, 1000}), theme::amber);
    kit::label(root, "Title", "Reward collected",
               Placement::centredAt(anchor::centre, {1200, 100}, {0, 320}),
               theme::text::title.sized(76));

    Picture& reward =
        kit::picture(root, "Reward", iconSprite("gift", theme::amber), kit::sized({260, 260}));
    // Grows past its full size and settles, while it turns once from 360 degrees to upright in the
    // same 0.7 seconds.
    addScaleTweener(kit::hidden(reward.object()), Vec3{0}, Vec3{1}, 0.7f).ease = Ease::outBack;
    addRotationTweener(reward.object(), {0, 0, 360}, {}, 0.7f);
    popup.reward = reward;
    // Added after the reward, so they fly over it.
    popup.spritesToMove = {addFlyingSprite(root, Currency::cash),
                           addFlyingSprite(root, Currency::coins)};
    return popup;
}

}  // namespace content
