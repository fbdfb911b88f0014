/*
 * Builds the kit's buttons and its walking stick out of pictures, labels and engine controls. The
 * button makers take their colours from the look's tone and go through tileButton, which puts the
 * Button on the plate's own object, connects the action and calls showState. They then add icon
 * and caption, and finish with bindKey. showState attaches a StateFilm, which reads the control's
 * state each late frame and tints the plate to match. The stick is put together separately and
 * gets no film.
 */
#include "content/screens/kit/buttons.h"

#include <algorithm>

#include "content/screens/kit/fit_to_text.h"
#include "content/screens/kit/hooks.h"
#include "engine/scene/game_time.h"
#include "game/core/sound_controller.h"
#include "game/player/virtual_controls.h"

namespace content::kit {

using namespace engine;
using theme::gap;

namespace {

/// Lays a film of light or shade over a control's plate, in the plate's own shape.
class StateFilm final : public Component {
public:
    // showState fills all three references straight after adding the component; onLateFrame uses
    // them unchecked.
    Ref<Control> control;
    Ref<Picture> plate;
    Ref<CanvasGroup> group;

    // Without this, a control hidden in the middle of a press or hover would come back still
    // tinted.
    void onDisable() override { light_ = 0; }

    void onLateFrame() override {
        const ControlState state = control->state();
        group->alpha = state == ControlState::disabled ? 0.6f : 1;
        // A press shows at once; everything else glides.
        const float wanted = state == ControlState::hovered ? hoverLight : 0;
        // The light moves by 2 a second: a hover is fully lit after 0.07 s, and a press released
        // under the pointer goes from -0.32 to 0.14 in 0.23 s, passing from shade through nothing
        // to light.
        light_ = state == ControlState::pressed
                     ? pressLight
                     : moveTowards(light_, wanted, gameTime().realDelta() * 2);

        Sprite& film = object().require<Picture>().sprite;
        // This replaces the whole sprite, so the corners and radius must be copied after it.
        // Copying them every frame also lets a caller change the plate later, as tab does when it
        // swaps in the card.
        film = filmFor(state);
        film.corners = plate->sprite.corners;
        film.radius = plate->sprite.radius;
        object().require<Picture>().setEnabled(plate->enabled());
    }

private:
    // The sign of light_ picks the colours and its size the strength, so at 0 film and border are
    // both invisible. The border is five times as strong as the fill: a hover's 0.14 gives it 0.7.
    // A disabled control ignores light_ and is greyed by its plate's brightness instead.
    Sprite filmFor(ControlState state) const {
        if (state == ControlState::disabled) {
            return {.color = theme::steel.withAlpha(0.9f * brightness(plate->sprite.color))};
        }
        const float strength = std::abs(light_);
        return {.color = (light_ > 0 ? theme::paper : theme::ink).withAlpha(strength),
                .border = 3,
                .borderColor = (light_ > 0 ? theme::paper : theme::amber).withAlpha(strength * 5)};
    }

    /// Only a bright plate needs greying; a dark one would turn lighter.
    static float brightness(Color color) {
        // The brightest channel decides. Up to 0.4 the result is 0; at 0.7 it is 0.5, which
        // filmFor turns into a grey of 0.45 on an opaque plate. The factor a keeps a see-through
        // plate from being greyed more than it shows.
        return smoothStep(0.4f, 1, std::max({color.r, color.g, color.b})) * color.a;
    }

    static constexpr float hoverLight = 0.14f;
    static constexpr float pressLight = -0.32f;
    float light_ = 0;
};

// The plate is a reference to the theme's shared sprite, so a maker that wants to alter it must
// copy it first, as iconButton does for its radius.
struct ToneColors {
    const Sprite& plate;
    Color content;  ///< On that plate.
    Color accent;   ///< On a dark one.
};

// Secondary is served by the default case, so a tone added to the enum without a case here will
// look secondary.
ToneColors colorsOf(Tone tone) {
    switch (tone) {
        case Tone::primary:
            return {theme::plate::primary, theme::ink, theme::amber};
        case Tone::positive:
            return {theme::plate::positive, theme::ink, theme::green};
        case Tone::danger:
            return {theme::plate::danger, theme::paper, theme::red};
        default:
            return {theme::plate::secondary, theme::paper, theme::paper};
    }
}

/// The middle `share` of the parent.
Placement middle(float share) {
    // A share of 0.56 gives anchors from 0.22 to 0.78 on both axes.
    return {Vec2{0.5f - share / 2}, Vec2{0.5f + share / 2}};
}

// The cap is centred on a point given as a fraction of the parent, so one on an edge hangs half
// outside. It starts as a 32 unit square and widens for longer key names, up to 96, while its
// height stays fixed.
void keyCap(Object& parent, Key key, Vec2 point) {
    constexpr float height = 32;
    const Sprite cap{.color = theme::ink.withAlpha(0.9f),
                     .radius = 6,
                     .border = 2,
                     .borderColor = theme::paper.withAlpha(0.4f)};
    Object& plate = picture(parent, "Key", cap, Placement::centredAt(point, Vec2{height})).object();
    Label& text =
        label(plate, "KeyName", {}, {}, theme::text::caption.sized(22).colored(theme::paper));
    keepText(text, [key] { return keyLabel(key); });
    fitToText(text,
              {.margin = {theme::gap, 0}, .least = Vec2{height}, .most = {3 * height, height}});
}

}  // namespace

// An empty action is not connected, so a caller may leave it out and connect to the returned
// button's clicked later. showState comes after the Picture and the Button, since it needs both.
Button& tileButton(Object& parent, std::string name, const Placement& place, Action action,
                   Sprite plate) {
    auto& button = picture(parent, std::move(name), std::move(plate), place).object().add<Button>();
    if (action) button.clicked.connect(std::move(action));
    showState(button);
    return button;
}

Button& textButton(Object& parent, std::string name, const ButtonLook& look, Action action) {
    const ToneColors colors = colorsOf(look.tone);
    Button& button =
        tileButton(parent, std::move(name), look.place.value_or(sized(theme::buttonSize)),
                   std::move(action), colors.plate);
    Object& object = button.object();
    // Icon and text scale with the height the button really got, so it is read after placing. A
    // height of 100 gives an icon of 50 and text of 43; from about 140 up the text stays at 60.
    // The theme's caption size must not exceed 60, or the clamp's bounds would cross.
    const float height = object.require<Widget>().size().y;
    const float iconSize = height / 2;
    float textStart = gap;
    if (!look.icon.empty()) {
        picture(object, "Icon", iconSprite(look.icon, colors.content),
                Placement::leftStrip(iconSize, 1.5f * gap));
        // The text now starts two gaps and an icon's width in, which leaves half a gap between it
        // and the icon.
        textStart += iconSize + gap;
    }
    const float textSize = std::clamp(height * 0.43f, theme::text::caption.size, 60.0f);
    label(object, "Caption", look.text, Placement::inset(textStart, 10, gap, 10),
          theme::text::heading.sized(textSize).colored(colors.content).wrapped());
    bindKey(button, look.key);
    return button;
}

Button& iconButton(Object& parent, std::string name, const ButtonLook& look, Action action) {
    const ToneColors colors = colorsOf(look.tone);
    Sprite plate = colors.plate;
    plate.radius = 14;
    Button& button =
        tileButton(parent, std::move(name), look.place.value_or(sized(theme::iconButtonSize)),
                   std::move(action), plate);
    picture(button.object(), "Icon", iconSprite(look.icon, colors.content), middle(0.56f));
    if (!look.text.key.empty()) {
        // The negative values hang the strip below the button and let it jut out by a gap on
        // either side, so the caption may be wider than the button.
        const Placement beneath = Placement::bottomStrip(32, -40, -gap);
        label(button.object(), "Caption", look.text, beneath, theme::text::hud.sized(26));
    }
    bindKey(button, look.key);
    return button;
}

// Replaces whatever placement the title had; its right inset keeps long titles clear of the cross.
Button& closeCross(Object& window, Label& title, Action close) {
    constexpr Vec2 crossSize{64, 64};
    title.object().require<Widget>().place(Placement::inset(4 * gap, 0, crossSize.x + gap, 0));
    const auto corner = Placement::at(anchor::topRight, crossSize, {-theme::padding, -1.5f * gap});
    return iconButton(window, "Close", {.icon = "close", .place = corner}, std::move(close));
}

Button& hudButton(Object& parent, std::string name, const ButtonLook& look, Action action) {
    const Color accent = colorsOf(look.tone).accent;
    Sprite plate = theme::plate::hudButton;
    if (look.tone != Tone::secondary) plate.borderColor = accent;
    Button& button = tileButton(parent, std::move(name), look.place.value_or(sized({112, 112})),
                                std::move(action), plate);
    picture(button.object(), "Icon", iconSprite(look.icon, accent), middle(0.54f));
    // The badge is made only if the look has text now, so a count that is to be filled in later
    // needs some text from the start.
    if (!look.text.key.empty()) {
        Picture& badge = picture(button.object(), "Badge", theme::plate::disc(theme::amber),
                                 Placement::centredAt({0.86f, 0.86f}, {44, 36}));
        label(badge.object(), "Caption", look.text, Placement::inset(3),
              theme::text::number.sized(28).colored(theme::ink));
    }
    bindKey(button, look.key);
    return button;
}

// The action is called without a test for emptiness, unlike in tileButton, so it must be a real
// one.
Action clicking(Action action) {
    return [action = std::move(action)] {
        game::playClick();
        action();
    };
}

// The control's object must already have its Picture. Call this once per control, as each call
// adds another film and another CanvasGroup.
void showState(Control& control) {
    Object& object = control.object();
    Object& film = picture(object, "Film", theme::plate::flat(theme::clear)).object();
    // The first place among the children keeps the film under icon and caption, even where those
    // were added earlier, as in dropdown.
    film.setSiblingIndex(0);
    auto& state = film.add<StateFilm>();
    state.control = control;
    state.plate = object.require<Picture>();
    state.group = object.add<CanvasGroup>();
}

// Key::none is let through so that makers can pass on a look's key unasked. Keys add up over
// several calls, but their caps would all land on the same spot.
void bindKey(Control& control, Key key) {
    if (key == Key::none) return;
    control.keys.push_back(key);
    keyCap(control.object(), key, anchor::bottom);
}

Joystick& joystick(Object& parent, std::string name, const Placement& place) {
    Object& base = picture(parent, std::move(name), theme::plate::hudButton, place).object();
    base.require<Picture>().color.a = 0.6f;
    const Vec2 size = base.require<Widget>().size();
    auto& stick = base.add<Joystick>();
    stick.horizontalAxis = game::control::horizontal;
    stick.verticalAxis = game::control::vertical;
    // The order must match that of the stick's keys, since both are read with the same index: the
    // first key is shown at the top, the second at the left.
    const std::array points{anchor::top, anchor::left, anchor::bottom, anchor::right};
    for (std::size_t i = 0; i < points.size(); ++i) keyCap(base, stick.keys[i], points[i]);

    const Sprite knob = theme::plate::disc(theme::paper.withAlpha(0.3f), theme::paper, 3);
    stick.knob = picture(base, "Knob", knob, sized(size * 0.4f)).object().require<Widget>();
    // The knob's radius is 0.2 of the width, so with a travel of 0.3 its rim just reaches the
    // base's edge: on a base of 200, 40 and 60 make 100.
    stick.travel = size.x * 0.3f;
    return stick;
}

}  // namespace content::kit
