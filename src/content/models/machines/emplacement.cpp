/*
 * Builds a gun turret, its wreck and the concrete pit round them. Private functions assemble
 * painted solids; the public ones turn each result into a mesh on their first call and share it
 * among later calls. Turret and wreck use the same pedestal and gun house, and the drawn barrels
 * and the gun's muzzle object start from one mount point. The pit needs an object to itself, since
 * it sets that object's tag, renderer and collider.
 */
#include "content/models/machines/fittings.h"
#include "content/models/machines/machine_models.h"
#include "content/models/scenery/pieces.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/tags.h"

namespace content::machines {

using namespace engine;

namespace {

constexpr float pitRadius = 1.75f;
constexpr float pitHeight = 0.75f;
constexpr float gunHeight = 1.65f;
constexpr float gunLength = 1.7f;
constexpr Vec3 gunMount{0.22f, gunHeight, 0.55f};
constexpr Vec3 podCentre{1.05f, 1.95f, 0};

Shape pedestal() {
    return lathe({{0.85f, 0}, {0.85f, 0.8f}, {0.55f, 0.95f}, {0.55f, 1.2f}}, 8);
}

Shape gunHouse() {
    const Outline side{{-0.85f, 1.15f}, {0.7f, 1.15f},  {0.85f, 1.6f},
                       {0.35f, 2.25f},  {-0.7f, 2.25f}, {-0.95f, 1.8f}};
    return extrudeSide(side, 1.4f, 0.08f);
}

Shape turret() {
    const Shape mantlet = box({0.85f, 0.4f, 0.3f}, 0.06f).moved(0, gunHeight, 0.82f);
    // The house's front leans back 0.5 over a rise of 0.65, about 37 degrees, and the visor takes
    // the same tilt. At y = 2.06 that slope lies at z = 0.496, so z = 0.51 leaves the strip just
    // proud.
    const Shape visor = box({0.7f, 0.1f, 0.08f}).turned(-37, 0, 0).moved(0, 2.06f, 0.51f);
    const Shape drum = cylinder(0.4f, 0.35f, 8, 0.05f).turned(0, 0, 90).moved(-0.88f, 1.65f, -0.1f);
    const Shape dish =
        lathe({{0.05f, 0}, {0.38f, 0.16f}}, 8).turned(70, 0, 0).moved(-0.3f, 2.65f, -0.4f) +
        rod({-0.3f, 2.2f, -0.4f}, {-0.3f, 2.65f, -0.4f}, 0.04f, 4);
    return pedestal().painted(palette::gunMetal) + gunHouse().painted(palette::darkOlive) +
           (mantlet + drum).painted(palette::enemyRed) + visor.painted(palette::lamp) +
           dish.painted(palette::steel) + gunBarrel(gunLength, 0.05f).moved(gunMount).mirrored() +
           rocketPod(0.34f, 1.3f, palette::olive).moved(podCentre) +
           chevron(0.5f).moved(0.7f, 1.42f, 0);
}

Shape pit() {
    constexpr float inner = pitRadius - 0.45f;
    const Shape ring = lathe({{pitRadius + 0.2f, -0.6f},
                              {pitRadius, pitHeight},
                              {inner, pitHeight},
                              {inner, -0.6f},
                              {pitRadius + 0.2f, -0.6f}},
                             8);
    const Shape floor = cylinder(inner + 0.1f, 0.5f, 8);
    const Shape marks =
        box({0.5f, 0.02f, 0.3f}).moved(0, pitHeight + 0.01f, pitRadius - 0.33f).ringed(8);
    const scenery::Piece bags = scenery::sandbags({.width = 2, .height = 0.5f});
    return ring.painted(palette::concrete) + floor.painted(palette::interior) +
           marks.painted(palette::hazardYellow) +
           (bags.body + bags.detail).moved(0, 0, pitRadius + 0.35f).ringed(5);
}

}  // namespace

MachineModel addTurretModel(Object& root) {
    static const MeshPtr mesh = finished(turret());
    Object& body = addPart(root, "Body", mesh);
    // There is no separate nozzle, so the body fills that field too. Two barrels are drawn, but
    // only the one at +x gets a muzzle, at z = 0.55 + 1.7 = 2.25.
    return {body,
            body,
            body.addChild("GunMuzzle", gunMount + axis::forward * gunLength),
            body.addChild("PodMuzzle", podCentre + axis::forward * 0.8f),
            {{{2, 1.6f, 1.8f}, {0.1f, 1.55f, 0}}}};
}

MeshPtr turretWreck() {
    static const MeshPtr mesh = [] {
        const Shape barrel = tube(
            {gunMount, gunMount + Vec3{0, -0.1f, 0.9f}, gunMount + Vec3{0.3f, -0.6f, 1.4f}}, 0.06f);
        // Mirroring before the turn makes both bent barrels tip over with the house. Only the
        // house is jittered, as shifts of 0.12 would crumple tubes of radius 0.06.
        const Shape house = (gunHouse().jittered(0.12f) + barrel.mirrored())
                                .turned(14, 0, 17)
                                .moved(0.4f, -0.35f, -0.3f);
        return finished((pedestal() + house)
                            .painted(palette::soot)
                            .paintedFacing(axis::up, palette::rust.shaded(0.6f)));
    }();
    return mesh;
}

void addGunPit(Object& root) {
    static const MeshPtr mesh = finished(pit());
    // The collider is a filled drum, not the ring's own section, and at radius 2.05 it covers the
    // ring's foot at 1.95.
    static const MeshPtr hull = cylinder(pitRadius + 0.3f, 2 * pitHeight, 8).mesh();
    root.tag = game::tag::concrete;
    root.add<MeshRenderer>(mesh).isStatic = true;
    root.add<MeshCollider>(hull);
}

}  // namespace content::machines
