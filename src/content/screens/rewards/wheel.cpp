/*
 * Builds a prize wheel as a tree of pictures under one rim object and ties it to the controller
 * that it adds there. addWheel() takes the prize table first, since the number of prizes sets the
 * width that segments, spokes and light share. Angles are those of a turned needle, and onSpoke()
 * and aim() convert them into positions and wedge fills. Two refresh callbacks then follow the
 * controller's state: one lights the bulbs, the other moves the light to the segment nearest the
 * needle.
 */
#include "content/screens/rewards/wheel.h"

#include <cmath>

#include "content/rewards/reward_tables.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/rewards/reward_parts.h"
#include "content/sounds/interface_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_time.h"

namespace content::rewards {

using namespace engine;
using namespace game;
using theme::plate::disc;

namespace {

constexpr float rimWidth = 40;
// 365 - 40 = 325 units. Spokes, needle, dial and prize positions are fractions of it and follow a
// change of wheelSize, but the prize boxes and their text have fixed sizes.
constexpr float faceRadius = wheelSize.x / 2 - rimWidth;

struct PrizeLook {
    Sprite sprite;
    int amount;
};

PrizeLook lookOf(WheelPrize prize) {
    const WheelPayout payout = payoutOf(prize);
    // A payout without a kind has nothing to look up in rewardSprites(), so it must be caught
    // before `kind` is dereferenced.
    if (!payout.kind) return {iconSprite("armour", theme::paper), payout.amount};
    return {rewardSprites()[*payout.kind], payout.amount};
}

/// A widget whose centre is `radius` from the hub, where a needle turned by `degrees` points.
Placement onSpoke(float degrees, float radius, Vec2 size) {
    const Vec2 direction{euler({0, 0, degrees}) * axis::up};
    return Placement::centredAt(anchor::centre, size, direction * radius);
}

/// Centres a wedge on the direction of a needle turned by `degrees`.
void aim(Picture& wedge, float degrees) {
    // The fill runs clockwise while needle angles grow the other way, hence the minus; 180 * fill
    // is half the wedge in degrees. A 45-degree wedge (fill 0.125) aimed at 90 starts at -112.5
    // and ends at -67.5, with its middle at -90. `fill` must be set before this call, as wedge()
    // does.
    wedge.fillStart = -degrees - 180 * wedge.fill;
}

Picture& wedge(Object& face, std::string name, const Sprite& sprite, float width) {
    Picture& made = kit::picture(face, std::move(name), sprite);
    made.fillMode = FillMode::clockwise;
    made.fill = width / 360;
    return made;
}

void addSegment(Object& face, const BonusItem& item, float width) {
    const Color tint = lookOf(item.ID).sprite.color;
    const Sprite plate = disc(tint.shaded(0.86f), tint.shaded(0.62f), 18);
    aim(wedge(face, "Segment", plate, width), item.Angle);
}

void addPrize(Object& face, const BonusItem& item, float width) {
    // Half a width past the prize's angle is the border with the next segment. The bar is one
    // radius long and centred halfway out, so once turned it reaches from the hub to the edge of
    // the face.
    Object& spoke = kit::picture(face, "Spoke", theme::plate::flat(theme::ink),
                                 onSpoke(item.Angle + width / 2, faceRadius / 2, {6, faceRadius}))
                        .object();
    spoke.setLocalEuler({0, 0, item.Angle + width / 2});

    const PrizeLook look = lookOf(item.ID);
    // Only the position follows the angle. The group itself is not turned, so icon and amount stay
    // upright all round the wheel.
    Object& prize = kit::group(face, "Prize", onSpoke(item.Angle, 0.72f * faceRadius, {130, 124}));
    kit::icon(prize, look.sprite.icon, Placement::topStrip(76), theme::ink);
    kit::label(prize, "Amount", std::to_string(look.amount), Placement::bottomStrip(50),
               theme::text::number.sized(46).colored(theme::ink));
}

/// They chase round the rim, faster while the needle turns.
void addBulbs(Object& rim, const DailyBonusController& wheel) {
    constexpr int count = 24;
    std::vector<Picture*> bulbs;
    for (int i = 0; i < count; ++i) {
        const float degrees = -360.0f * static_cast<float>(i) / count;
        bulbs.push_back(&kit::picture(rim, "Bulb", disc(theme::paper),
                                      onSpoke(degrees, faceRadius + rimWidth / 2, Vec2{16})));
    }
    kit::keepFresh(rim, [bulbs, &wheel] {
        // Every third bulb is lit. At beat 4 the remainder is 1, which lights bulbs 1, 4, 7 and so
        // on; at beat 5 it is 2, 5, 8, one place further clockwise. The count must stay a multiple
        // of 3, or the pattern breaks where the ring closes.
        const int beat = static_cast<int>(gameTime().realNow() * (wheel.isTurning() ? 10 : 2.5f));
        for (int i = 0; i < count; ++i) {
            bulbs[i]->color = i % 3 == beat % 3 ? Color{} : theme::ember.shaded(0.6f);
        }
    });
}

Object& addNeedle(Object& rim) {
    const Placement span = kit::sized(Vec2{1.08f * faceRadius});
    Object& needle = kit::group(rim, "Needle", span);
    // The same icon twice: the dark copy is 14 units larger on each side and forms an outline
    // round the light one.
    kit::icon(needle, "needle", Placement::inset(-14), theme::ink);
    kit::icon(needle, "needle", {}, theme::paper);
    // The hub is a child of the rim and not of the needle, so its star stays upright while the
    // needle turns.
    Object& hub =
        kit::picture(rim, "Hub", disc(theme::slate, theme::amber, 8), kit::sized(Vec2{104}))
            .object();
    kit::icon(hub, "star", Placement::inset(24), theme::amber);
    return needle;
}

}  // namespace

Sprite prizeSprite(WheelPrize prize) {
    return lookOf(prize).sprite;
}

DailyBonusController& addWheel(Object& parent, const Placement& place) {
    Sprite brass = disc(theme::amber, theme::ember.shaded(0.6f), 5);
    brass.fadeTo = theme::ember;
    Object& rim = kit::picture(parent, "Wheel", brass, place).object();
    rim.add<AudioSource>().holdsWhileTimeStands = false;
    auto& wheel = rim.add<DailyBonusController>();
    wheel.BonusItems = shippedWheel();
    wheel.SpineSound = sounds::wheelTick();
    wheel.ChoiceEndedSound = sounds::wheelWin();

    // All segments get an equal share of the circle, so the table must hold at least one item, and
    // the items' angles must lie one width apart for the wedges to meet.
    const float width = 360 / static_cast<float>(wheel.BonusItems.size());
    Object& face = kit::group(rim, "Face", Placement::inset(rimWidth));
    for (const BonusItem& item : wheel.BonusItems) addSegment(face, item, width);
    // Made between the two loops so that it lies over the coloured segments but under the icons
    // and amounts.
    Picture& light = wedge(face, "Light", disc(theme::paper.withAlpha(0.35f)), width);
    for (const BonusItem& item : wheel.BonusItems) addPrize(face, item, width);
    kit::picture(face, "Edge", theme::plate::ring(theme::ink, 7), Placement::inset(-4));
    kit::picture(face, "Dial", disc(theme::slate, theme::ink, 7),
                 kit::sized(Vec2{0.84f * faceRadius}));
    addBulbs(rim, wheel);

    wheel.Arrow = addNeedle(rim);
    // Rounding makes the light jump from segment to segment: with a width of 45, a needle at 100
    // gives 2.2, rounded to 2, so the light sits at 90. This fits only while the prizes lie at
    // multiples of the width. `width` is copied because it is a local, whereas the light and the
    // controller live on in the object tree.
    kit::keepFresh(face, [&light, &wheel, width] {
        aim(light, std::round(wheel.Arrow->localEuler().z / width) * width);
    });
    return wheel;
}

}  // namespace content::rewards
