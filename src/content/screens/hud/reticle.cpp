/*
 * Draws the aiming marks from small strokes set around a middle point. addReticle ties a moving
 * cross-hair and a hit mark to one raycastfire: every late frame the cross-hair reads its
 * inaccuracy and whether it is on target, and its enemyHit signal sets off the mark.
 * addPlainCrossHair lays its ticks out once and leaves the dot to AimAlert.
 */
#include "content/screens/hud/reticle.h"

#include <array>
#include <cmath>

#include "content/screens/kit/panels.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "game/weapons/aim_alert.h"
#include "game/weapons/raycastfire.h"

namespace content {

using namespace engine;

namespace {

constexpr std::array directions{Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}};
using Ticks = std::array<Ref<Picture>, directions.size()>;

Picture& addStroke(Object& parent, std::string name, Vec2 size) {
    const Sprite stroke{.radius = 2, .border = 1.8f, .borderColor = theme::ink.withAlpha(0.85f)};
    return kit::picture(parent, std::move(name), stroke, kit::sized(size));
}

Ticks addTicks(Object& parent, float length) {
    constexpr float width = 7.5f;
    Ticks ticks;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const Vec2 size = directions[i].x == 0 ? Vec2{width, length} : Vec2{length, width};
        ticks[i] = addStroke(parent, "Tick", size);
    }
    return ticks;
}

void spread(const Ticks& ticks, float gap, Color color) {
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // `gap` runs to the middle of a tick. At 18, a tick 19 long begins 8.5 from the centre,
        // clear of the dot, which reaches 4.5.
        ticks[i]->object().require<Widget>().setAnchoredPosition(directions[i] * gap);
        ticks[i]->color = color;
    }
}

class CrossHair final : public Component {
public:
    Ref<game::raycastfire> firer;
    Ticks ticks;

    void onLateFrame() override {
        constexpr float closest = 18;
        constexpr float unitsPerSpread = 850;  // At the hip's field of view.
        // An inaccuracy of 0.02 aims for 18 + 17 = 35 units. At 60 frames a second the gap covers
        // 14 / 60, nearly a quarter, of what is left each frame.
        gap_ = lerp(gap_, closest + firer->inaccuracy * unitsPerSpread, 14 * deltaTime());
        spread(ticks, gap_, firer->isAimOnTarget ? firer->aim->color : theme::paper);
    }
    // Each showing starts wide and closes in from 40.
    void onEnable() override { gap_ = 40; }

private:
    float gap_ = 0;
};

class HitMark final : public Component {
public:
    Ticks ticks;

    // Above 1, so the mark stays opaque for the first 0.5 / 6, about 0.08 seconds, and is gone
    // after 0.25.
    void flash() { strength_ = 1.5f; }
    void onLateFrame() override {
        // Opens from 22 units to 34 as it fades. At strength 0 it is fully clear, so it need not
        // be hidden.
        spread(ticks, 34 - 8 * strength_, theme::paper.withAlpha(clamp01(strength_)));
        strength_ = moveTowards(strength_, 0, 6 * deltaTime());
    }

private:
    float strength_ = 0;
};

}  // namespace

Object& addReticle(Object& layout, game::raycastfire& firer) {
    Object& markRoot = kit::group(layout, "HitMark", kit::sized({}));
    markRoot.setLocalEuler({0, 0, 45});
    auto& mark = markRoot.add<HitMark>();
    mark.ticks = addTicks(markRoot, 24);
    firer.enemyHit.connect(mark, [&mark] { mark.flash(); });

    Object& root = kit::group(layout, "CrossHair", kit::sized({}));
    firer.aim = addStroke(root, "Dot", {9, 9});
    auto& crossHair = root.add<CrossHair>();
    crossHair.firer = firer;
    crossHair.ticks = addTicks(root, 19);
    // The hit mark is not beneath this root, so hiding the cross-hair leaves the mark working.
    return root;
}

Object& addPlainCrossHair(Object& layout) {
    Object& root = kit::group(layout, "CrossHair", kit::sized({}));
    root.add<game::AimAlert>().aim = addStroke(root, "Dot", {9, 9});
    spread(addTicks(root, 16), 24, theme::paper);
    return root;
}

}  // namespace content
