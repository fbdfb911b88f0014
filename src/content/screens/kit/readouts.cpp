/*
 * Builds the readouts for amounts and levels: bars, dials, health bars and counting numbers. A
 * counting number is two labels, a disabled one that callers set and read, and a child that
 * follows it late in each frame and is what the player sees. The currency chip sets such a number
 * beside an icon, with room for a plus button if there is something for it to do.
 */
#include "content/screens/kit/readouts.h"

#include <charconv>
#include <cmath>

#include "content/screens/kit/buttons.h"
#include "engine/anim/ease.h"
#include "engine/scene/game_time.h"

namespace content::kit {

using namespace engine;
using theme::gap;

namespace {

// Accepts text only if all of it is one integer in range: "120" and "-5" pass, while "1,200",
// "+5", "5 s" and an empty text give nothing.
std::optional<long long> wholeNumber(const std::string& text) {
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    return read.ec == std::errc{} && read.ptr == end ? std::optional{number} : std::nullopt;
}

/// Has its object's label follow a hidden one, so that the rules never read a halfway value.
class Counter final : public Component {
public:
    Ref<Label> source;

    // Forgets the target, so that the next showing starts at the value of that moment and does not
    // count up from an old one.
    void onDisable() override { to_.reset(); }

    void onLateFrame() override {
        auto& shown = object().require<Label>();
        shown.color = source->color;
        const std::optional<long long> wanted = wholeNumber(source->text());
        if (wanted != to_) {
            // Counting resumes from the number now on view, so a change midway does not jump: on
            // the way from 100 to 200, a new target of 300 set at 150 runs from 150 to 300.
            // `current()` depends on the old target and progress, so it must be read before both
            // are replaced. With no earlier number, the start equals the target and the value
            // shows at once.
            from_ = to_ ? current() : wanted.value_or(0);
            to_ = wanted;
            progress_ = 0;
        }
        // Held at 1, where `current()` gives exactly the target, until the source's number
        // changes.
        progress_ = clamp01(progress_ + gameTime().realDelta() / duration);
        shown.setText(to_ ? std::to_string(current()) : source->phrase());
    }

private:
    static constexpr float duration = 0.6f;

    // Needs a target, as it reads `to_` unchecked; both callers test for one first.
    long long current() const {
        return std::llround(std::lerp(from_, *to_, eased(Ease::outCubic, progress_)));
    }

    long long from_ = 0;
    std::optional<long long> to_;
    float progress_ = 0;
};

}  // namespace

Picture& bar(Object& parent, std::string name, const Placement& place, Color color, int segments) {
    constexpr float rim = 3;
    Sprite well = theme::plate::well;
    well.border = 1;
    well.borderColor = theme::hairline;
    Object& track = picture(parent, std::move(name), well, place).object();
    Picture& fill = picture(track, "Fill", theme::plate::slanted(color, color.shaded(0.78f), 4),
                            Placement::inset(rim));
    // Notches stand only between segments: four segments put them at 0.25, 0.5 and 0.75, and one
    // segment has none.
    for (int i = 1; i < segments; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(segments);
        // Anchored to the track's full height, then shortened by the rim at both ends, so that a
        // notch covers the fill but not the edge.
        picture(track, "Notch", theme::plate::flat(theme::ink.withAlpha(0.8f)),
                {.anchorMin = {x, 0}, .anchorMax = {x, 1}, .size = {rim, -2 * rim}});
    }
    return fill;
}

Picture& dial(Object& parent, std::string name, const Placement& place, Color color, float width) {
    const Sprite groove = theme::plate::ring(theme::plate::well.color, width);
    Object& track = picture(parent, std::move(name), groove, place).object();
    Picture& fill = picture(track, "Fill", theme::plate::ring(color, width));
    fill.fillMode = FillMode::clockwise;
    return fill;
}

WorldBar& healthBar(Object& parent, Vec3 position) {
    Object& object = parent.addChild("HealthBar");
    object.setLocalPosition(position);
    auto& made = object.add<WorldBar>();
    made.track = theme::plate::flat(theme::plate::well.color);
    made.bar = theme::plate::flat(theme::red);
    return made;
}

Label& countingNumber(Object& parent, std::string name, const Placement& place,
                      const TextStyle& style) {
    Label& source = label(parent, std::move(name), {}, place, style);
    // Disables the label alone and not its object, since the counted label is a child and would
    // vanish with the object.
    source.setEnabled(false);
    label(source.object(), "Counted", {}, {}, style).object().add<Counter>().source = source;
    return source;
}

Sprite currencySprite(Currency currency) {
    switch (currency) {
        case Currency::cash:
            return iconSprite("cash", theme::green);
        case Currency::coins:
            return iconSprite("coin", theme::amber);
        case Currency::experience:
            return iconSprite("xp", theme::blue);
        default:
            return iconSprite("spin", theme::paper);
    }
}

Label& currencyChip(Object& parent, const std::string& name, Currency currency,
                    const Placement& place, std::function<void()> getMore) {
    constexpr float square = 44;
    constexpr float rim = 10;
    // Edged, so that it stands out from a dark bar as well as from the world.
    Sprite plate = theme::plate::hud;
    plate.border = 2;
    plate.borderColor = theme::hairline;
    Object& chip = picture(parent, name, std::move(plate), place).object();
    picture(chip, "Icon", currencySprite(currency), Placement::leftStrip(square, gap));
    // With a button, the right side keeps 44 units for it and 10 on either side, 64 in all;
    // without one, just the 16-unit gap.
    const float end = getMore ? square + 2 * rim : gap;
    if (getMore) {
        const auto corner = Placement::at(anchor::right, Vec2{square}, {-rim, 0});
        iconButton(chip, "Add" + name, {.icon = "plus", .tone = Tone::primary, .place = corner},
                   std::move(getMore))
            .object()
            .require<Picture>()
            .sprite.radius = rim;
    }
    // The icon ends at 16 + 44 = 60 and the number starts at 70. In a chip 240 wide that leaves
    // 106 units for it beside a button, or 154 without.
    return countingNumber(chip, "Amount", Placement::inset(square + gap + rim, 0, end, 0),
                          theme::text::number.sized(36).aligned(anchor::right));
}

}  // namespace content::kit
