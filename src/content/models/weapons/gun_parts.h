#pragma once

#include "content/models/palette.h"
#include "engine/mesh/solids.h"

// What guns are made of, in millimetres and already painted. Side views are (z, y).
namespace content::weapons {

/// Weapons are seen from close by, where the world's darkest metals would hide their shapes.
namespace finish {
inline constexpr engine::Color blued = palette::gunMetal.shaded(1.05f);
inline constexpr engine::Color black = palette::polymer.shaded(1.1f);
inline constexpr engine::Color recess = palette::darkMetal.shaded(0.55f);
inline constexpr engine::Color bright = palette::steel;
inline constexpr engine::Color tan = lerp(palette::desertTan, palette::leather, 0.42f);
inline constexpr engine::Color walnut = palette::wood.shaded(0.92f);
inline constexpr engine::Color charge = palette::paleTeal.shaded(1.35f);
}  // namespace finish

/// An extent along one axis.
struct Span {
    float from, to;
};

/// A side view given width, with edges that catch the light.
engine::Shape slab(const engine::Outline& side, float width, engine::Color color, float bevel = 3);
engine::Shape block(Span z, Span y, float width, engine::Color color, float bevel = 2);
/// A profile of (z, radius) points spun round a line at height `y`.
engine::Shape spun(const engine::Outline& profile, float y, engine::Color color, int sides = 8);
engine::Shape pipe(Span z, float y, float radius, engine::Color color, int sides = 8);
/// An open ring round a line at height `y`.
engine::Shape hoop(Span z, float y, Span radius, engine::Color color, int sides = 10);
/// A pipe with a dark bore at its far end.
engine::Shape barrel(Span z, float y, float radius, engine::Color color = finish::blued);
/// A muzzle brake with ports in its sides.
engine::Shape brake(Span z, float y, float radius);

/// A flat mark on both sides of something `width` wide: a port, a panel, a label.
engine::Shape inlay(Span z, Span y, float width, engine::Color color = finish::recess);
/// `count` dark slots that share `z` with as many gaps.
engine::Shape slots(Span z, Span y, float width, int count);
/// Pin heads on both sides, at (z, y) points.
engine::Shape pins(const engine::Outline& places, float width);
/// A toothed rail that stands on `y` and is `railHeight` tall.
engine::Shape rail(Span z, float y);
inline constexpr float railHeight = 8;

/// The grip round the origin, with its trigger and guard, under a receiver that begins at y = 45.
engine::Shape pistolGrip(engine::Color color);
engine::Shape triggerAndGuard();
/// An upright, ribbed handle that hangs from (z, y).
engine::Shape foreGrip(engine::Vec2 top, engine::Color color);
/// A solid stock from the receiver's back, at `z`, with its comb at height `y`.
engine::Shape fullStock(float z, float y, engine::Color color);
/// A sliding stock on a tube at height `y`.
engine::Shape tubeStock(float z, float y, engine::Color color);
/// A ribbed box magazine that hangs from (z, y) and curves `sweep` forwards.
engine::Shape boxMagazine(engine::Vec2 top, engine::Vec2 size, float sweep, engine::Color color);

/// Sights stand on `y.from`; the line of sight is at `y.to`.
engine::Shape notchSight(float z, Span y);
engine::Shape postSight(float z, Span y);
engine::Shape ringSight(float z, Span y, float radius);
engine::Shape reflexSight(float z, Span y);
/// The glowing point of a sight.
engine::Shape aimingDot(float z, float y, engine::Color color = palette::enemyRed.shaded(1.25f));

}  // namespace content::weapons
