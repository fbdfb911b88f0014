/*
 * Makes the small parts that the machines are assembled from, and hangs finished meshes on
 * objects. The shape functions return painted solids about their own origin, which callers move,
 * mirror and add together. Colour work belongs before finished(), which bakes the shade and
 * returns a mesh; addPart() then gives that mesh an object. The main rotor's meshes skip the
 * baking and are shared by all rotors.
 */
#include "content/models/machines/fittings.h"

#include "content/models/machines/moving_parts.h"
#include "engine/mesh/darkening.h"

namespace content::machines {

using namespace engine;

Shape spun(const Outline& profile, int sides) {
    // A lathe turns its profile round y, and this quarter turn carries +y to +z, so the profile's
    // second number becomes z.
    return lathe(profile, sides).turned(90, 0, 0);
}

Shape wheel(float radius, float width, Color hub) {
    const Shape tyre = cylinder(radius, width, 10, 0.18f * radius).painted(palette::rubber);
    const Shape disc = cylinder(0.56f * radius, width + 0.02f, 8).painted(hub);
    // Each layer is wider than the last, for a width of 0.34 they are 0.34, 0.36 and 0.41, so hub
    // and spoke show on both sides and no faces share a plane.
    const Shape spoke =
        box({0.9f * radius, width + 0.07f, 0.2f * radius}).painted(hub.shaded(0.55f));
    return (tyre + disc + spoke).turned(0, 0, 90);
}

Shape gunBarrel(float length, float radius) {
    const float jacket = 0.42f * length;
    // The flash hider takes the last five radii: a barrel of length 1.7 and radius 0.05 starts to
    // flare at 1.45. A length must leave room for this ahead of the jacket.
    const float hider = length - 5 * radius;
    const Shape bore = spun({{radius, 0},
                             {0.85f * radius, hider},
                             {1.5f * radius, hider + radius},
                             {1.7f * radius, length}});
    const Shape sleeve =
        spun({{2 * radius, 0}, {2 * radius, jacket}, {1.2f * radius, jacket + radius}});
    // The holes are dark bars through the jacket, not cuts. Their pitch puts the last of the four
    // at about 0.85 of the jacket's length.
    const Shape holes = box({3.8f * radius, 0.9f * radius, jacket / 9})
                            .moved(0, 0, jacket / 6)
                            .repeated(4, {0, 0, jacket / 4.4f});
    return bore.painted(palette::darkMetal) + sleeve.painted(palette::gunMetal) +
           (holes + holes.turned(0, 0, 90)).painted(palette::interior);
}

Shape rocketPod(float radius, float length, Color color) {
    const float end = length / 2;
    const Shape shell = spun({{0.75f * radius, -end},
                              {radius, -0.7f * end},
                              {radius, 0.8f * end},
                              {0.9f * radius, end}});
    const Shape noses = cone(0.26f * radius, 0.6f * radius, 4)
                            .turned(90, 0, 0)
                            .moved(0.5f * radius, 0, end)
                            .ringed(5, axis::forward);
    // The noses join after the front has been darkened, so they keep their orange.
    return shell.painted(color).paintedFacing(axis::forward, palette::interior, 10) +
           noses.painted(palette::dangerOrange);
}

Shape headlamp(float radius) {
    return spun({{0.6f * radius, -radius}, {radius, 0}, {radius, 0.4f * radius}}, 6)
        .painted(palette::darkMetal)
        .paintedFacing(axis::forward, palette::lamp, 10);
}

Shape jerrycan(Color color) {
    const Shape handle = box({0.04f, 0.05f, 0.2f}).moved(0, 0.48f, 0);
    return box({0.17f, 0.46f, 0.34f}, 0.03f).standing().painted(color) +
           handle.painted(color.shaded(0.7f));
}

Shape aerial(float height) {
    return taperedRod({}, {0, height, -0.1f * height}, 0.025f, 0.01f, 3)
        .painted(palette::darkMetal);
}

Shape chevron(float size) {
    const Outline figure{{-0.5f, 0.5f}, {0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, -0.5f}, {0, 0}};
    return extrudeSide(figure, 0.04f).scaled({1, size, size}).painted(palette::enemyRed);
}

Shape rotorBlades(int count, float radius, float chord) {
    const float tip = 0.9f * radius;
    const Vec2 section{chord, chord / 8};
    const Shape blade = beam({}, {0, 0, tip}, section).painted(palette::darkMetal) +
                        beam({0, 0, tip}, {0, 0, radius}, section).painted(palette::hazardYellow);
    return blade.ringed(count) + cylinder(chord, 0.7f * chord, 6).painted(palette::gunMetal);
}

Shape camouflaged(const Shape& shape, Color base, Color blotch) {
    // Only faces whose first colour equals the base exactly can turn into blotches, so this has to
    // run before finished() alters the colours. The noise is sampled at the face's centre, and the
    // same shape gets the same pattern each time.
    return shape.paintedBy([&](const Face& face) {
        const Vec3 at = face.centre();
        const bool blotched = perlinNoise(0.7f * at.z + at.y + 9.3f, 0.8f * at.x + 4.6f) > 0.55f;
        return face.colors[0] == base && blotched ? blotch : face.colors[0];
    });
}

MeshPtr finished(const Shape& shape) {
    return darkened(shape.varied(0.03f), {.strength = 0.35f}).mesh();
}

Object& addPart(Object& parent, std::string name, MeshPtr mesh, Vec3 position, Quat rotation) {
    Object& part = parent.addChild(std::move(name), position, rotation);
    part.setLayer(parent.layer());
    part.add<MeshRenderer>(std::move(mesh));
    return part;
}

void addMainRotor(Object& parent, Vec3 hub) {
    constexpr float radius = 5.2f;
    static const MeshPtr blades = rotorBlades(4, radius, 0.3f).mesh();
    static const MeshPtr disc =
        cone(radius, 0.02f, 16).painted(palette::soot.withAlpha(0.13f)).mesh();
    Object& rotor = addPart(parent, "Rotor", blades, hub);
    rotor.add<Spinner>(Vec3{0, 870, 0});  // A third of the way from blade to blade in each frame.
    addPart(rotor, "Blur", disc).require<MeshRenderer>().material.blend = Blend::alpha;
}

}  // namespace content::machines
