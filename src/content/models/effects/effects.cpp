/*
 * Builds whole effects by hanging named children on an object that the caller supplies, with
 * styles from particles.h that are adjusted here where a layer needs it. addImpact chooses its
 * layers by surface and addExplosion stacks its own under one "Blast" child; both then add a
 * ParticleSystem to the root itself and return that one, not a layer's. The muzzle flash is a mesh
 * instead of particles, built once and shared. addRocketTrail starts from addMuzzleFlash and
 * addTracer and then overrides part of what they set, so a change to either reaches rockets too.
 */
#include "content/models/effects/effects.h"

#include "content/models/effects/blast_look.h"
#include "content/models/effects/particles.h"
#include "content/models/effects/sprites.h"
#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"

namespace content::effects {

using namespace engine;

namespace {

void addSplinters(Object& root, Color color, Color cloud) {
    addUpward(root, "Dust", dust(cloud, 0.55f, 4));
    addUpward(root, "Chips", chips(color, 0.08f, 5, 4.5f));
}

/// A star seen from behind, and two crossed tongues seen from the side, one metre long.
MeshPtr muzzleFlashMesh() {
    // Built on the first call and shared by all flashes after it; they differ only in their
    // object's scale.
    static const MeshPtr mesh = [] {
        auto flash = std::make_shared<Mesh>();
        // `right` and `up` are half extents, because a corner's 0..1 becomes -1..1: a `right` of
        // 0.5 gives a quad one metre wide.
        const auto addQuad = [&](Sprite sprite, Color color, Vec3 centre, Vec3 right, Vec3 up) {
            const auto first = static_cast<std::uint32_t>(flash->vertices.size());
            for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                flash->vertices.push_back(
                    {centre + right * (2 * corner.x - 1) + up * (2 * corner.y - 1), axis::up, color,
                     regionOf(sprite).at(corner)});
            }
            // Two triangles that share the diagonal from the first corner to the third. `first`
            // has to be taken before the corners are pushed, or the indices would point past them.
            for (std::uint32_t index : {0, 1, 2, 0, 2, 3}) flash->indices.push_back(first + index);
        };
        // The tongues run from z = -0.15 to 1.05 (0.45 ± 0.6), so they start a little behind the
        // muzzle.
        for (Vec3 across : {axis::right, axis::up}) {
            addQuad(Sprite::glow, palette::hazardYellow, {0, 0, 0.45f}, {0, 0, 0.6f},
                    across * 0.2f);
        }
        addQuad(Sprite::star, Color{}, {0, 0, 0.1f}, axis::right * 0.5f, axis::up * 0.5f);
        return flash;
    }();
    return mesh;
}

}  // namespace

// `rim` doubles as the answer to whether a surface can hold a hole. Water and flesh leave it
// empty, so they get none even when `mark` asks for one.
ParticleSystem& addImpact(Object& root, Surface surface, Mark mark) {
    std::optional<Color> rim;
    switch (surface) {
        case Surface::sand:
            addSplinters(root, palette::dirt, palette::paleSand);
            rim = palette::dirt;
            break;
        case Surface::stone:
            addSplinters(root, palette::stone, palette::canvas);
            addUpward(root, "Sparks", sparks(2, 5));
            rim = palette::dirt.shaded(0.8f);
            break;
        case Surface::wood:
            addSplinters(root, palette::paleWood, palette::burlap);
            rim = palette::paleWood;
            break;
        case Surface::metal:
            addUpward(root, "Sparks", sparks(9, 7));
            addUpward(root, "Flash", flash(0.35f));
            rim = palette::steel;
            break;
        case Surface::glass:
            addUpward(root, "Shards", chips(palette::paleTeal, 0.1f, 9, 4));
            rim = palette::whitewash;
            break;
        case Surface::water:
            addUpward(root, "Ripple", ripple(palette::whitewash, 1.2f));
            addUpward(root, "Splash", spray(palette::whitewash, 12, 5));
            break;
        case Surface::flesh:
            addUpward(root, "Mist", dust(palette::blood, 0.4f, 3));
            addUpward(root, "Drops", spray(palette::blood, 6, 3.5f));
            break;
    }
    if (rim && mark == Mark::hole) addUpward(root, "Hole", bulletHole(*rim));
    return root.add<ParticleSystem>();
}

// Lengths and the speeds of dust and fire scale with `size`, but the sparks, the debris's speed
// and the number of particles do not.
ParticleSystem& addExplosion(Object& root, float size) {
    Object& blast = root.addChild("Blast");

    // The skirt replaces dust's speed and its cone of 35 to spread out low and wide. At size 4,
    // dust would give 2.52 to 10.08 m/s; this gives 8 to 12.8.
    ParticleStyle skirt = dust(palette::sand, 0.42f * size, 7);
    skirt.cone = 88;
    skirt.speed = {2 * size, 3.2f * size};
    addUpward(blast, "Dust", skirt);

    ParticleStyle cloud = dust(palette::soot.shaded(1.5f), 0.6f * size, 7);
    cloud.lifetime = {1.8f, 2.8f};
    // Only y is set, so the smoke still drifts with the wind that dust put in x and z.
    cloud.acceleration.y = 1.3f * size;
    addUpward(blast, "Smoke", cloud);

    addUpward(blast, "Debris", chips(palette::soot, 0.07f * size, 14, 12));
    addUpward(blast, "Fire", fireball(size));
    addUpward(blast, "Sparks", sparks(18, 18));
    addUpward(blast, "Flash", flash(1.4f * size));

    BlastLook& look = blast.add<BlastLook>();
    look.reach = 0.6f * size;
    look.light = blast.addChild("Light", {0, 1, 0}).add<PointLight>();
    look.light->range = 2.6f * size;
    look.light->color = palette::dangerOrange;
    // `size` is captured by value because the function is stored in `look` and outlives this call.
    look.groundMark = {"Scorch", [size](Object& mark) {
                           addUpward(mark, "Burn", scorchMark(0.9f * size));
                           addUpward(mark, "ShockWave", ripple(palette::paleSand, 2.4f * size));
                       }};
    // Read from the style so that the mark's object and its scorch last equally long when
    // scorchMark changes. The size passed here does not affect the lifetime.
    look.groundMarkLifetime = scorchMark(size).lifetime.high;
    return root.add<ParticleSystem>();
}

// Smoke starts at 0.9 of `size` above the flames, 1.8 m up for a size of 2. That position replaces
// the small lift that addUpward gives.
Object& addFire(Object& parent, float size) {
    Object& fire = parent.addChild("Fire");
    addUpward(fire, "Smoke", smoke(palette::soot.shaded(1.4f), size))
        .object()
        .setLocalPosition({0, 0.9f * size, 0});
    addUpward(fire, "Flames", flames(size));
    return fire;
}

// The mesh is one metre long, so its scale is the flash's length in metres. The flash starts
// hidden, and a caller that wants it lit for good must activate it.
Object& addMuzzleFlash(Object& parent, Vec3 muzzle, float size) {
    Object& flash = parent.addChild("MuzzleFlash", muzzle);
    flash.setActive(false);
    flash.setLayer(parent.layer());
    flash.setLocalScale(Vec3{size});
    // The quads are flat and have one winding, so without this they would vanish when seen from
    // the other side.
    flash.add<MeshRenderer>(muzzleFlashMesh(), radiance()).material.twoSided = true;
    return flash;
}

TrailRenderer& addTracer(Object& bullet, Color color, float width) {
    TrailRenderer& trail = bullet.add<TrailRenderer>();
    trail.material = radiance();
    trail.sprite = regionOf(Sprite::drop);
    trail.time = 0.07f;
    trail.startWidth = width;
    trail.widestInView = 0.011f;
    trail.startColor = lerp(color, palette::lamp, 0.6f);
    trail.endColor = color.withAlpha(0.2f);
    return trail;
}

void addRocketTrail(Object& rocket, Vec3 tail) {
    // Half a turn about y points the nozzle's z axis backwards, and both the exhaust and the flame
    // follow that axis.
    Object& nozzle = rocket.addChild("Nozzle", tail, euler(0, 180, 0));
    addForward(nozzle, "Exhaust", exhaust());
    addMuzzleFlash(nozzle, {}, 0.7f).setActive(true);

    // Turns the tracer into a smoke trail that widens from 0.12 to 0.7 and fades out entirely,
    // where a tracer keeps an alpha of 0.2 at its end. The start width and start colour stay as
    // addTracer set them.
    TrailRenderer& trail = addTracer(rocket, palette::whitewash, 0.12f);
    trail.material = matter();
    trail.sprite = regionOf(Sprite::glow);
    trail.time = 0.8f;
    trail.widestInView = 0.1f;
    trail.endWidth = 0.7f;
    trail.endColor.a = 0;
}

}  // namespace content::effects
