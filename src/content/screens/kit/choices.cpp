/*
 * Builds the kit's controls for picking a value: slider, switch, dropdown and tab. The engine's
 * components hold the value, while the code here makes the pictures and hands them over as
 * references. A dropdown also receives buildList, which creates its list of entries, each of which
 * reports back through choose. The language dropdown and the tab are a plain dropdown and a text
 * button, adjusted after they are made.
 */
#include "content/screens/kit/choices.h"

#include <algorithm>

#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/readouts.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "engine/ui/localisation.h"

namespace content::kit {

using namespace engine;
using theme::gap;

namespace {

/// Slides and colours a switch's knob, which it is on.
class ToggleKnob final : public Component {
public:
    Ref<Toggle> toggle;

    // Takes over the switch's state at once, so one that is made on starts with its knob at the
    // right and does not slide there.
    void onStart() override { travel_ = toggle->isOn(); }
    void onLateFrame() override {
        // Runs from 0 for off to 1 for on, at 8 a second, so a full slide takes an eighth of a
        // second. The knob spans half the plate: at 0 its anchors run from 0 to 0.5, at 1 from 0.5
        // to 1.
        travel_ = moveTowards(travel_, toggle->isOn(), gameTime().realDelta() * 8);
        const float left = travel_ / 2;
        object().require<Widget>().place(
            {.anchorMin = {left, 0}, .anchorMax = {left + 0.5f, 1}, .size = Vec2{-12}});
        object().require<Picture>().color = lerp(theme::muted.shaded(0.7f), theme::amber, travel_);
    }

private:
    float travel_ = 0;
};

void buildList(Dropdown& dropdown, Object& holder) {
    constexpr float entryHeight = 60;
    constexpr float rim = gap / 2;
    constexpr std::size_t mostInColumn = 6;
    const std::size_t count = dropdown.options.size();
    // Rounds up: 6 options fill one column, 7 need two, and the row count below rounds up
    // likewise, to 4. Without options there are no columns, and the return avoids dividing by zero
    // there.
    const std::size_t columns = (count + mostInColumn - 1) / mostInColumn;
    if (columns == 0) return;

    const auto& closed = holder.require<Widget>();
    // A single column is as wide as the closed control less its rims; with several, each is at
    // most 320.
    const Vec2 entry{std::min(closed.size().x - 2 * rim, columns > 1 ? 320 : HUGE_VALF),
                     entryHeight};
    const Vec2 size = Vec2(columns, (count + columns - 1) / columns) * entry + 2 * rim;
    const Vec2 middle = closed.screenRect().centre();
    // Each part is 1 when the control's centre lies in the right or upper half of the screen, else
    // 0. It serves as the list's pivot, and `from` is the matching point on the control. In the
    // upper right that is the list's top right corner at the control's bottom right, so the list
    // grows down and to the left, towards the room.
    const Vec2 corner(middle.x > screen().centre().x, middle.y > screen().centre().y);
    const Vec2 from{corner.x, 1 - corner.y};
    const Placement place{from, from, corner, {0, corner.y > 0 ? -rim : rim}, size};

    Sprite plate = theme::plate::window;
    plate.radius = 14;
    Object& list = picture(holder, "Options", plate, place).object();
    list.require<Widget>().catchesPointer = true;
    easeIn(list);
    Object& entries = grid(list, "Entries", {}, static_cast<int>(columns), 0);
    for (int i = 0; const Phrase& option : dropdown.options) {
        const bool chosen = i == dropdown.index();
        // The index is captured by value, because the entry is clicked long after the loop. The
        // increment sits in this capture, so `chosen` must be worked out before it.
        const auto choose = [&dropdown, index = i++] { dropdown.choose(index); };
        Button& button = tileButton(entries, option.english(), sized(entry), choose,
                                    theme::plate::flat(chosen ? theme::amber : theme::clear, 10));
        label(button.object(), "Caption", option, Placement::inset(gap, 0, gap, 0),
              theme::text::body.aligned(anchor::left).colored(chosen ? theme::ink : theme::paper))
            .translates = dropdown.caption->translates;
    }
}

}  // namespace

Slider& slider(Object& parent, std::string name, const Placement& place) {
    constexpr Vec2 handleSize{28, 48};
    Object& root = group(parent, std::move(name), place);
    // The track is narrower than the root by one handle, half at each end, so the handle stays
    // inside the root at both 0 and 1.
    Picture& filled =
        bar(root, "Track",
            {.anchorMin = anchor::left, .anchorMax = anchor::right, .size = {-handleSize.x, 18}},
            theme::amber);
    Object& track = *filled.object().parent();
    Picture& handle = picture(track, "Handle", theme::plate::slanted(theme::paper, theme::muted, 8),
                              sized(handleSize));

    auto& made = root.add<Slider>();
    made.track = track.require<Widget>();
    made.handle = handle.object().require<Widget>();
    made.bar = filled;
    // Comes last, once the component has its track, handle and bar.
    made.setValue(0);
    return made;
}

Toggle& toggle(Object& parent, std::string name, const Placement& place, bool on) {
    const Sprite plate = theme::plate::slanted(theme::ink, theme::ink, 14, theme::steel);
    Object& root = picture(parent, std::move(name), plate, place).object();
    auto& made = root.add<Toggle>();
    made.setOn(on);
    showState(made);
    icon(root, "check", {{0.12f, 0.25f}, {0.42f, 0.75f}}, theme::amber);
    icon(root, "close", {{0.58f, 0.3f}, {0.88f, 0.7f}}, theme::muted);
    // Added after the two marks, so the knob covers the one on its side: the check shows while the
    // switch is on, the cross while it is off.
    picture(root, "Knob", theme::plate::flat({}, 10)).object().add<ToggleKnob>().toggle = made;
    return made;
}

Dropdown& dropdown(Object& parent, std::string name, const Placement& place,
                   std::vector<Phrase> options) {
    constexpr float arrow = 32;
    Object& root = picture(parent, std::move(name), theme::plate::secondary, place).object();
    icon(root, "down", Placement::rightStrip(arrow, 1.5f * gap), theme::amber);

    auto& made = root.add<Dropdown>();
    made.options = std::move(options);
    made.caption = label(root, "Caption", {}, Placement::inset(1.5f * gap, 0, arrow + 2 * gap, 0),
                         theme::text::body.aligned(anchor::left));
    made.buildList = buildList;
    // Options and caption must be in place before an entry is chosen.
    made.setIndex(0);
    showState(made);
    return made;
}

Dropdown& languageDropdown(Object& parent, std::string name, const Placement& place) {
    std::vector<Phrase> names;
    names.reserve(languages.size());
    for (const Language& language : languages) names.emplace_back(language.nativeName);
    Dropdown& made = dropdown(parent, std::move(name), place, std::move(names));
    // buildList copies this flag to each entry, so the open list leaves the languages' own names
    // untranslated too.
    made.caption->translates = false;
    const auto inUse =
        std::ranges::find(languages, localisation().language().name, &Language::name);
    // The names were added in the order of `languages`, so the position found there is also the
    // option's index. The language in use must be in that list.
    made.setIndex(static_cast<int>(inUse - languages.begin()));
    return made;
}

Object& addHighlight(Button& tile) {
    Object& highlight = picture(tile.object(), "Highlight", theme::plate::chosenCard).object();
    // Goes beneath the film that showState put first, so hovering and pressing still tint a chosen
    // tile.
    highlight.setSiblingIndex(0);
    highlight.setActive(false);
    return highlight;
}

Tab tab(Object& parent, std::string name, const ButtonLook& look, Action action) {
    ButtonLook plain = look;
    plain.tone = Tone::secondary;
    Button& button = textButton(parent, std::move(name), plain, std::move(action));
    // Done after textButton, which would otherwise leave the secondary plate. Only the plate
    // changes; the caption and icon keep the secondary tone's colours.
    button.object().require<Picture>().sprite = theme::plate::card;
    return {button, addHighlight(button)};
}

}  // namespace content::kit
