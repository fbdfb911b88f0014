/*
 * Builds decorations from discs and sideways fades, and keeps some of them moving with late-frame
 * hooks. The motion is computed from the real clock and not summed up frame by frame, so it does
 * not drift with the frame rate.
 */
#include "content/screens/kit/ornaments.h"

#include "content/screens/kit/hooks.h"
#include "engine/scene/game_time.h"

namespace content::kit {

using namespace engine;

void throb(Object& object, float amount) {
    keepFresh(object, [&object, amount] {
        // One swing takes a second; an amount of 0.08 moves the scale between 0.92 and 1.08. This
        // replaces whatever local scale the object had.
        object.setLocalScale(Vec3{1 + amount * std::sin(2 * pi * gameTime().realNow())});
    });
}

void spin(Object& object, float degreesPerSecond) {
    keepFresh(object, [&object, degreesPerSecond] {
        object.setLocalEuler({0, 0, -degreesPerSecond * gameTime().realNow()});
    });
}

Object& rays(Object& parent, const Placement& place, Color color) {
    constexpr int rayCount = 18;
    Sprite light = theme::plate::disc(color.withAlpha(0.3f));
    light.softness = place.size.x * 0.4f;
    Object& made = picture(parent, "Rays", light, place).object();
    for (int i = 0; i < rayCount; ++i) {
        // Long, wide rays alternate with short, thin ones: in a place of 400 by 400 they measure
        // 200 by 12 and 160 by 4.8.
        const Vec2 size = place.size * (i % 2 == 0 ? Vec2{0.5f, 0.03f} : Vec2{0.4f, 0.012f});
        // The pivot is the ray's left end, set at the centre, so each ray turns about its inner
        // end, 20 degrees on from the one before.
        picture(made, "Ray", theme::plate::fade(color.withAlpha(0.5f), color.withAlpha(0)),
                {anchor::centre, anchor::centre, anchor::left, {}, size})
            .object()
            .setLocalEuler({0, 0, 360.0f / rayCount * static_cast<float>(i)});
    }
    Sprite core = theme::plate::disc(theme::ink.withAlpha(0.92f));
    core.softness = place.size.x * 0.1f;
    picture(made, "Core", core, sized(place.size * 0.5f));
    spin(made, 12);
    return made;
}

Object& band(Object& parent, std::string name, const Placement& place, Color color) {
    constexpr float edge = 0.25f;
    // The same colour without opacity, so that the fades change only in alpha and not in tint.
    const Color clear = color.withAlpha(0);
    Object& made = group(parent, std::move(name), place);
    picture(made, "Left", theme::plate::fade(clear, color), {.anchorMax = {edge, 1}});
    picture(made, "Middle", {.color = color}, {{edge, 0}, {1 - edge, 1}});
    picture(made, "Right", theme::plate::fade(color, clear), {.anchorMin = {1 - edge, 0}});
    return made;
}

void glow(Object& parent, const Placement& place) {
    Sprite light = theme::plate::disc(theme::amber.withAlpha(0.2f));
    light.softness = place.size.y / 2;
    picture(parent, "Glow", light, place);
}

}  // namespace content::kit
