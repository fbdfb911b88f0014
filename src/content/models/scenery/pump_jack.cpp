/*
 * Builds a pump jack from a fixed frame and a skinned mesh that moves on three bones. The frame
 * goes straight into the piece, while a motion entry carries the function that adds the moving
 * parts to an object. From then on a component poses crank, beam and link on each frame, in that
 * order, since each pose is worked out from the ones before it.
 */
#include <cmath>

#include "content/models/scenery/parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"

namespace content::scenery {

using namespace engine;

namespace {

constexpr Vec3 pivot{0, 4.6f, 0}, axle{0, 1.7f, -2.9f};
constexpr float noseReach = 4.1f;   // Metres from the pivot.
constexpr float tailReach = 3;      // Metres from the pivot.
constexpr float crankThrow = 0.7f;  // Metres from the axle to its pin.

/// Turns the crank, which rocks the beam through the link between them.
class PumpStroke : public Component {
public:
    Ref<Object> beam, crank, link;

    void onFrame() override {
        constexpr float degreesPerSecond = 55;
        // A turn takes 360 / 55, about 6.5 seconds. The x position shifts the phase, so pumps side
        // by side are out of step unless they stand a multiple of 9 metres apart.
        crank->setLocalEuler({repeat(now() * degreesPerSecond + 40 * position().x, 360), 0, 0});
        const Vec3 pin = crank->localPose().toWorld({0, 0, -crankThrow});
        // Lifts the tail by as much as the pin has risen: at the top 0.7 / 3 gives about 13.5
        // degrees. crankThrow must not exceed tailReach, or asin() returns NaN.
        beam->setLocalEuler({toDegrees(std::asin((pin.y - axle.y) / tailReach)), 0, 0});
        const Vec3 tail = beam->localPose().toWorld({0, 0, -tailReach});
        link->setLocalPose({pin, rotationBetween(axis::up, normalized(tail - pin))});
    }
};

/// The beam, the crank and the link, each about its own joint, as bones in that order.
Shape workingParts() {
    const Shape head = extrudeSide(
        {{3.1f, 0.5f}, {3.8f, 1}, {4.15f, 0.2f}, {4.1f, -0.7f}, {3.7f, -1.5f}, {3.1f, -0.3f}},
        0.6f);
    const Shape walkingBeam =
        box({0.36f, 0.5f, 6.6f}).painted(palette::gunMetal) + head.painted(palette::saffron);
    const Shape weight = extrudeSide(
        {{0.25f, 0.25f}, {-1, 0.75f}, {-1.25f, 0}, {-1, -0.75f}, {0.25f, -0.25f}}, 0.25f);
    // The yoke is as far above the pin as the pivot is above the axle, 2.9, because tail and pin
    // keep that difference in height throughout the stroke.
    const Vec3 pin{0.92f, 0, 0}, yoke{0.75f, pivot.y - axle.y, 0};
    const Shape link =
        rod(pin, yoke, 0.07f, 4).mirrored() + rod(yoke, yoke * Vec3{-1, 1, 1}, 0.1f, 4);
    return walkingBeam.onBone(0) +
           weight.moved(0.75f, 0, 0).mirrored().painted(palette::saffron).onBone(1) +
           link.painted(palette::steel).onBone(2);
}

void addWorks(Object& works) {
    // Built on the first call and shared by all pumps. The bone numbers in it must match the order
    // of `bones` below.
    static const MeshPtr mesh = workingParts().mesh();
    auto& stroke = works.add<PumpStroke>();
    stroke.beam = works.addChild("Beam", pivot);
    stroke.crank = works.addChild("Crank", axle);
    stroke.link = works.addChild("Link", axle);
    works.add<SkinnedMeshRenderer>(mesh).bones = {{stroke.beam}, {stroke.crank}, {stroke.link}};
}

}  // namespace

Piece pumpJack(const PieceOptions&) {
    constexpr Vec3 wellHead{0, 0, noseReach - 0.1f};
    const Shape legs =
        beam({0.9f, 0.3f, 1.2f}, pivot, Vec2{0.2f}).mirrored().mirrored(axis::forward);
    Piece piece{.hull = legs, .motions = {{{}, addWorks}}};
    piece.addSolid(founded({2.4f, 0.35f, 8}).moved(0, 0, -1.2f).painted(palette::concrete));
    piece.addSolid(slab({1.1f, 1.8f, 1.5f}, 0.12f).moved(0, 0.35f, axle.z).painted(palette::teal));
    piece.body += legs.painted(palette::gunMetal) +
                  rod(wellHead, wellHead + pivot, 0.05f, 3).painted(palette::steel);
    piece.addSolid(lathe({{0.35f, -0.3f}, {0.35f, 0.3f}, {0.18f, 0.35f}, {0.18f, 1.1f}}, 6)
                       .moved(wellHead)
                       .painted(palette::soot));
    piece.detail = slab({0.8f, 0.7f, 0.9f}, 0.1f).moved(0, 0.35f, -4.6f).painted(palette::olive);
    return piece;
}

}  // namespace content::scenery
