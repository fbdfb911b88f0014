/*
 * Describes each kind of particle as a plain ParticleStyle value, and attaches emitters that use
 * them. No call changes any shared state: a style function returns a fresh value, the caller may
 * adjust it, and addUpward or addForward moves it into a new child. Several styles start from
 * another one and override a few fields, such as spray from chips, flameJet from flames and
 * exhaust from smoke. A change to a base style therefore also reaches those built on it, in the
 * fields that they leave alone.
 */
#include "content/models/effects/particles.h"

#include "content/models/effects/sprites.h"
#include "content/models/palette.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace content::effects {

using namespace engine;

namespace {

// Shared by dust and smoke, so that both lean the same way.
constexpr Vec3 wind{0.35f, 0, 0.15f};

// The last entry keeps the hue and drops only the alpha, so nothing shifts in colour as it
// vanishes. An alpha of 0.85 runs 0.85, 0.595, 0.
std::vector<Color> fading(Color color, float alpha) {
    return {color.withAlpha(alpha), color.withAlpha(alpha * 0.7f), color.withAlpha(0)};
}

/// Whole for most of its life, and then gone.
std::vector<Color> lasting(Color color) {
    return {color, color, color, color, color.withAlpha(0)};
}

// Ends in clear soot instead of clear orange, so a flame darkens while it goes out.
std::vector<Color> burning() {
    const Color yellow = lerp(palette::lamp, palette::hazardYellow, 0.5f);
    return {Color{}, palette::lamp, yellow, palette::dangerOrange.withAlpha(0.85f),
            palette::soot.withAlpha(0)};
}

// The base of ripples, bullet holes and scorch marks: one flat particle. Its size varies by 15 %
// either way, so that neighbouring marks differ; 0.15 gives 0.1275 to 0.1725.
ParticleStyle mark(Sprite sprite, Color color, float size, float lifetime) {
    return {.material = matter(),
            .sprite = regionOf(sprite),
            .facing = Facing::flat,
            .burst = 1,
            .lifetime = {lifetime},
            .size = {size * 0.85f, size * 1.15f},
            .colors = lasting(color),
            .attached = true};
}

}  // namespace

// An emitter throws along its own z axis, and the turn of -90 degrees about x brings that axis
// onto the parent's y.
ParticleSystem& addUpward(Object& parent, std::string name, ParticleStyle style) {
    // A little off the surface, so that a mark does not flicker in it.
    return parent.addChild(std::move(name), {0, 0.02f, 0}, euler(-90, 0, 0))
        .add<ParticleSystem>(std::move(style));
}

// No turn is needed here, since z is already the direction of the throw.
ParticleSystem& addForward(Object& parent, std::string name, ParticleStyle style) {
    return parent.addChild(std::move(name)).add<ParticleSystem>(std::move(style));
}

// Bigger puffs start faster and live longer, and the drag soon slows them. A size of 0.55 gives
// 0.825 to 3.3 m/s and a life of about 0.54 to 0.85 s.
ParticleStyle dust(Color color, float size, int count) {
    return {.material = matter(),
            .sprite = regionOf(Sprite::puff),
            .burst = count,
            .lifetime = {0.4f + 0.25f * size, 0.6f + 0.45f * size},
            .speed = {1.5f * size, 6 * size},
            .cone = 35,
            .acceleration = wind,
            .drag = 4,
            .size = {0.25f * size, 0.45f * size},
            .growth = 2.8f,
            .spin = 60,
            .colors = fading(color, 0.85f)};
}

// Speed also sets size and life, so a harder hit has larger, longer-lived sparks. A speed of 5
// gives widths of 0.015 to 0.025 and lives of 0.12 to 0.35 s.
ParticleStyle sparks(int count, float speed) {
    return {.material = radiance(),
            .sprite = regionOf(Sprite::drop),
            .facing = Facing::motion,
            .burst = count,
            .lifetime = {0.12f, 0.15f + 0.04f * speed},
            .speed = {0.4f * speed, speed},
            .cone = 70,
            .acceleration = gravity,
            .size = {0.003f * speed, 0.005f * speed},
            .streak = 0.035f,
            .colors = {palette::lamp, palette::hazardYellow, palette::dangerOrange.withAlpha(0)}};
}

// Life is proportional to speed, which gives faster chips time for their longer arc: at a speed of
// 5 they last 0.5 to 0.8 s.
ParticleStyle chips(Color color, float size, int count, float speed) {
    return {.material = matter(),
            .sprite = regionOf(Sprite::chip),
            .burst = count,
            .lifetime = {0.1f * speed, 0.16f * speed},
            .speed = {0.4f * speed, speed},
            .cone = 50,
            .acceleration = gravity,
            .size = {0.5f * size, size},
            .spin = 600,
            .colors = lasting(color)};
}

// Chips redrawn as drops that stretch along their motion. Gravity, the life that follows speed and
// the late fade all come from chips.
ParticleStyle spray(Color color, int count, float speed) {
    ParticleStyle style = chips(color, 0.06f, count, speed);
    style.sprite = regionOf(Sprite::drop);
    style.facing = Facing::motion;
    style.streak = 0.025f;
    style.cone = 30;
    return style;
}

ParticleStyle flash(float size) {
    return {.material = radiance(),
            .sprite = regionOf(Sprite::star),
            .burst = 1,
            .lifetime = {0.06f + 0.01f * size},
            .size = {size},
            .growth = 1.2f,
            .colors = fading(Color{}, 1)};
}

// Strong drag stops the first outward rush, after which the upward acceleration takes over. Both
// the speed and the lift scale with `size`, which keeps the shape alike for small and large
// blasts.
ParticleStyle fireball(float size) {
    return {.material = radiance(),
            .sprite = regionOf(Sprite::flame),
            .burst = 13,
            .lifetime = {0.4f, 0.8f},
            .speed = {1.2f * size, 3.8f * size},
            .cone = 80,
            .radius = 0.08f * size,
            .acceleration = {0, 2.5f * size, 0},
            .drag = 6,
            .size = {0.22f * size, 0.36f * size},
            .growth = 2.1f,
            .spin = 120,
            .colors = burning()};
}

ParticleStyle ripple(Color color, float size) {
    ParticleStyle style = mark(Sprite::ring, color, size / 8, 0.55f);
    style.growth = 8;
    style.colors = fading(color, 0.8f);
    return style;
}

ParticleStyle bulletHole(Color rim) {
    return mark(Sprite::hole, rim, 0.15f, 6);
}

ParticleStyle scorchMark(float size) {
    return mark(Sprite::scorch, palette::soot.withAlpha(0.8f), size, 14);
}

// Four puffs a second that live 2.6 to 3.6 s keep about 10 to 14 in the air. The alpha of `color`
// is ignored, and it peaks at the second entry so that a puff thickens after it appears.
ParticleStyle smoke(Color color, float size) {
    return {.material = matter(),
            .sprite = regionOf(Sprite::puff),
            .rate = 4,
            .loops = true,
            .lifetime = {2.6f, 3.6f},
            .speed = {0.9f * size, 1.3f * size},
            .cone = 10,
            .radius = 0.15f * size,
            .acceleration = wind + Vec3{0, 0.15f, 0},
            .drag = 0.3f,
            .size = {0.6f * size, 0.85f * size},
            .growth = 2.6f,
            .spin = 25,
            .colors = {color.withAlpha(0.5f), color.withAlpha(0.65f), color.withAlpha(0.35f),
                       color.withAlpha(0)}};
}

// A growth below 1 shrinks the flames as they rise, which draws the fire to a point.
ParticleStyle flames(float size) {
    return {.material = radiance(),
            .sprite = regionOf(Sprite::flame),
            .rate = 22,
            .loops = true,
            .lifetime = {0.5f, 0.8f},
            .speed = {0.4f * size, 0.9f * size},
            .cone = 12,
            .radius = 0.25f * size,
            .acceleration = {0, 3 * size, 0},
            .size = {0.7f * size, 1.1f * size},
            .growth = 0.45f,
            .spin = 150,
            .colors = burning()};
}

// With a rate of 0 it emits nothing by itself, so its user has to ask for the particles. The
// particles leave narrow and grow elevenfold, from 0.07 to 0.12 up to 0.77 to 1.32; life, lift and
// colours remain those of flames(1).
ParticleStyle flameJet() {
    ParticleStyle style = flames(1);
    style.rate = 0;
    style.speed = {14, 19};
    style.cone = 3.5f;
    style.radius = 0.02f;
    style.drag = 0.9f;
    style.size = {0.07f, 0.12f};
    style.growth = 11;
    return style;
}

// Shorter lives offset the much higher rate: 30 a second for 0.8 to 1.3 s keeps 24 to 39 puffs
// alive.
ParticleStyle exhaust() {
    ParticleStyle style = smoke(palette::whitewash, 0.5f);
    style.rate = 30;
    style.lifetime = {0.8f, 1.3f};
    return style;
}

// The burst is 0, yet dust's life and speed still shape the wisps that are asked for. The new
// acceleration replaces the wind, so they rise straight up.
ParticleStyle muzzleSmoke() {
    ParticleStyle style = dust(palette::whitewash, 0.12f, 0);
    style.acceleration = {0, 0.8f, 0};
    style.colors = fading(palette::whitewash, 0.25f);
    return style;
}

}  // namespace content::effects
